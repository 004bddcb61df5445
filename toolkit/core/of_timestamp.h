// The time stamp of file names: the local date and time as "%Y-%m-%d-%H-%M-%S-%i" (four-digit
// year, two-digit month to second, three-digit milliseconds), by Poco's formatter.
#pragma once

#include <string>

std::string ofGetTimestampString();
