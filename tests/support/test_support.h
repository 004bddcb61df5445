// Shared test helpers: a fresh toolkit context around a recording renderer, captured log
// lines, and where the build put the program and its data.
#pragma once

#include <string>
#include <vector>

#include "core/of_context.h"
#include "core/of_log.h"
#include "renderers/recording_renderer.h"

namespace testing_support {

// A fresh toolkit context of the given size drawing into a recording renderer.
class RecordingContext {
public:
  explicit RecordingContext(int width = 1024, int height = 768) : scope_(width, height, &recorder) {}
  tk::RecordingRenderer recorder;
  tk::Context& context() { return scope_.get(); }

private:
  tk::ScopedContext scope_;
};

// Captures every log message for its lifetime, formatted as the console prints it.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> lines;
  std::vector<ofLogLevel> levels;
  int count(const std::string& needle) const;  // lines containing needle
};

std::string sourceDir();
std::string dataDir();
std::string binDir();

}  // namespace testing_support
