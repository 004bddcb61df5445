// The toolkit's log: levels, threshold and the console line format
// "[module:level] message" (the module part only for modules other than the toolkit's own).
// Lines below error go to standard output, error and fatal error to standard error.
// Tests can replace the sink to capture lines; nothing is buffered beyond one message.
#pragma once

#include <functional>
#include <sstream>
#include <string>

enum ofLogLevel {
  OF_LOG_VERBOSE,
  OF_LOG_NOTICE,
  OF_LOG_WARNING,
  OF_LOG_ERROR,
  OF_LOG_FATAL_ERROR,
  OF_LOG_SILENT,
};

void ofSetLogLevel(ofLogLevel level);
ofLogLevel ofGetLogLevel();
std::string ofGetLogLevelName(ofLogLevel level);

// One log message; printed when the object dies, so `ofLogWarning() << "a" << 1;` is one line.
class ofLog {
public:
  ofLog();
  explicit ofLog(ofLogLevel level);
  ofLog(ofLogLevel level, const std::string& message);
  // printf-style; the format is the caller's own literal, never outside input.
  ofLog(ofLogLevel level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  ~ofLog();
  ofLog(const ofLog&) = delete;
  ofLog& operator=(const ofLog&) = delete;

  template <class T>
  ofLog& operator<<(const T& value) {
    message_ << value;
    return *this;
  }

protected:
  ofLog(ofLogLevel level, std::string module, int);

private:
  ofLogLevel level_;
  std::string module_;
  std::ostringstream message_;
  bool printed_ = false;
};

class ofLogVerbose : public ofLog {
public:
  explicit ofLogVerbose(const std::string& module = "") : ofLog(OF_LOG_VERBOSE, module, 0) {}
};
class ofLogNotice : public ofLog {
public:
  explicit ofLogNotice(const std::string& module = "") : ofLog(OF_LOG_NOTICE, module, 0) {}
};
class ofLogWarning : public ofLog {
public:
  explicit ofLogWarning(const std::string& module = "") : ofLog(OF_LOG_WARNING, module, 0) {}
};
class ofLogError : public ofLog {
public:
  explicit ofLogError(const std::string& module = "") : ofLog(OF_LOG_ERROR, module, 0) {}
};
class ofLogFatalError : public ofLog {
public:
  explicit ofLogFatalError(const std::string& module = "") : ofLog(OF_LOG_FATAL_ERROR, module, 0) {}
};

namespace tk {
// Receives every message at or above the threshold. The default prints the console line.
using LogSink = std::function<void(ofLogLevel, const std::string& module, const std::string& message)>;
void setLogSink(LogSink sink);  // an empty function restores the console
std::string formatLogLine(ofLogLevel level, const std::string& module, const std::string& message);
}  // namespace tk
