// The data folder: "data/" beside the executable unless a test sets another root.
#pragma once

#include <string>

// Relative paths are placed under the data folder; a path that begins with "/" is unchanged.
std::string ofToDataPath(const std::string& path, bool absolute = false);
void ofSetDataPathRoot(const std::string& root);  // a folder ending in "/"
