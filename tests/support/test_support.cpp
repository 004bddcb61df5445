/*
 * Installs a log sink that records each formatted line and its level for LogCapture's lifetime,
 * and reports the build directories fixed at compile time.
 */
#include "test_support.h"

namespace testing_support {

LogCapture::LogCapture() {
  tk::setLogSink([this](ofLogLevel level, const std::string& module, const std::string& message) {
    lines.push_back(tk::formatLogLine(level, module, message));
    levels.push_back(level);
  });
}

// Clearing the sink ensures the lambda holding this is no longer called once the capture is gone.
LogCapture::~LogCapture() { tk::setLogSink({}); }

int LogCapture::count(const std::string& needle) const {
  int n = 0;
  for (const auto& l : lines)
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

std::string sourceDir() { return ORVANTA_SOURCE_DIR; }
std::string dataDir() { return ORVANTA_DATA_DIR; }
std::string binDir() { return ORVANTA_BIN_DIR; }

}  // namespace testing_support
