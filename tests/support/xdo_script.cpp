/*
 * Builds one xdotool command line as a flat list of chained sub-commands and runs it through
 * runCommand. Each builder appends its words and returns the script for chaining. type() closes
 * the chain, because later words would be typed as text, and any append after it throws.
 */
#include "xdo_script.h"

#include <cstdio>
#include <stdexcept>

#include "screen.h"

namespace testing_support {

namespace {
// Three decimals, e.g. 0.05 becomes "0.050".
std::string decimal(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}
}  // namespace

void XdoScript::append(std::initializer_list<std::string> args) {
  if (typed_) throw std::logic_error("xdotool takes everything after typed text as more text");
  args_.insert(args_.end(), args);
}

XdoScript& XdoScript::moveTo(int x, int y) {
  // "--" so that a negative coordinate is not read as an option.
  append({"mousemove", "--", std::to_string(x), std::to_string(y)});
  return *this;
}

XdoScript& XdoScript::press(int button) {
  append({"mousedown", std::to_string(button)});
  return *this;
}

XdoScript& XdoScript::release(int button) {
  append({"mouseup", std::to_string(button)});
  return *this;
}

XdoScript& XdoScript::key(const std::string& keysym) {
  append({"key", keysym});
  return *this;
}

XdoScript& XdoScript::resizeWindow(const std::string& windowId, int width, int height) {
  append({"windowsize", windowId, std::to_string(width), std::to_string(height)});
  return *this;
}

XdoScript& XdoScript::onWindow(const std::string& command, const std::string& windowId, bool sync) {
  // --sync goes before the window id, so xdotool reads it as that command's option.
  if (sync)
    append({command, "--sync", windowId});
  else
    append({command, windowId});
  return *this;
}

XdoScript& XdoScript::pauseFor(double seconds) {
  append({"sleep", decimal(seconds)});
  return *this;
}

XdoScript& XdoScript::type(const std::string& text) {
  // "--" keeps text that starts with '-' from being read as an option. Keystrokes are 20 ms apart.
  append({"type", "--delay", "20", "--", text});
  typed_ = true;
  return *this;
}

int XdoScript::run() const {
  // An empty script runs nothing and counts as success.
  if (args_.empty()) return 0;
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args_.begin(), args_.end());
  // -1 when xdotool did not exit normally or could not be started.
  return runCommand(argv).status;
}

std::string XdoScript::describe() const {
  std::string text = "xdotool";
  for (const auto& a : args_) text += " " + a;
  return text;
}

}  // namespace testing_support
