// Real input for the end-to-end tests as one xdotool call: a chain of pointer, button, key,
// typing and window commands sent in order, whose exit status the caller checks. Screen
// coordinates; needs DISPLAY. xdotool ignores key names it does not know: pass real keysyms.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

class XdoScript {
public:
  XdoScript& moveTo(int screenX, int screenY);
  XdoScript& press(int button = 1);
  XdoScript& release(int button = 1);
  XdoScript& key(const std::string& keysym);  // "space", "Left", "ctrl+a"
  XdoScript& resizeWindow(const std::string& windowId, int width, int height);
  // A window command of xdotool's ("windowmap", "windowunmap", "windowminimize"); with sync,
  // xdotool goes on once the server has done it (a minimise never is without a window manager).
  XdoScript& onWindow(const std::string& command, const std::string& windowId, bool sync = false);
  // Input pacing between two steps, as a hand moves: not a wait for the program.
  XdoScript& pauseFor(double seconds);
  // Typed text takes the rest of the chain: nothing may follow it.
  XdoScript& type(const std::string& text);

  bool empty() const { return args_.empty(); }
  // Sends the chain; xdotool's exit status, 0 when every command of it succeeded.
  int run() const;
  std::string describe() const;

private:
  void append(std::initializer_list<std::string> args);
  std::vector<std::string> args_;
  bool typed_ = false;
};

}  // namespace testing_support
