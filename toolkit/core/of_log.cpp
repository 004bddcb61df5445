/*
 * Routes every message through emit. emit drops a message that is below the threshold or at the
 * silent level; otherwise it hands the message to the installed sink, or prints the formatted line
 * to stdout or stderr. A message built with << is emitted by the destructor. The message and
 * printf constructors emit at once and set printed_, so the destructor stays quiet.
 */
#include "of_log.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {
ofLogLevel threshold = OF_LOG_NOTICE;
tk::LogSink& sink() {
  static auto* s = new tk::LogSink;  // never destroyed: the exit sequence may still log
  return *s;
}

void emit(ofLogLevel level, const std::string& module, const std::string& message) {
  // A message logged at OF_LOG_SILENT itself never appears, whatever the threshold.
  if (level < threshold || level == OF_LOG_SILENT) return;
  if (sink()) {
    sink()(level, module, message);
    return;
  }
  std::ostream& out = level < OF_LOG_ERROR ? std::cout : std::cerr;
  out << tk::formatLogLine(level, module, message) << std::endl;
}
}  // namespace

void ofSetLogLevel(ofLogLevel level) { threshold = level; }
ofLogLevel ofGetLogLevel() { return threshold; }

std::string ofGetLogLevelName(ofLogLevel level) {
  switch (level) {
    case OF_LOG_VERBOSE: return "verbose";
    case OF_LOG_NOTICE: return "notice";
    case OF_LOG_WARNING: return "warning";
    case OF_LOG_ERROR: return "error";
    case OF_LOG_FATAL_ERROR: return "fatal error";
    case OF_LOG_SILENT: return "silent";
  }
  return "";
}

ofLog::ofLog() : level_(OF_LOG_NOTICE) {}
ofLog::ofLog(ofLogLevel level) : level_(level) {}
ofLog::ofLog(ofLogLevel level, std::string module, int) : level_(level), module_(std::move(module)) {}

ofLog::ofLog(ofLogLevel level, const std::string& message) : level_(level) {
  emit(level_, module_, message);
  printed_ = true;
}

ofLog::ofLog(ofLogLevel level, const char* format, ...) : level_(level) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The first vsnprintf only measures, using a copy because a va_list cannot be reused once
  // vsnprintf has consumed it. A length of 5 needs a 6-byte buffer for the terminator; a negative
  // length leaves an empty message.
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> text(length > 0 ? length + 1 : 1, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  emit(level_, module_, text.data());
  printed_ = true;
}

ofLog::~ofLog() {
  if (!printed_) emit(level_, module_, message_.str());
}

namespace tk {
void setLogSink(LogSink s) { sink() = std::move(s); }

std::string formatLogLine(ofLogLevel level, const std::string& module, const std::string& message) {
  std::string line = "[";
  // An empty module gives "[notice] msg", while module "ofMap" at warning gives "[ofMap:warning]
  // msg".
  if (!module.empty()) line += module + ":";
  line += ofGetLogLevelName(level) + "] " + message;
  return line;
}
}  // namespace tk
