// Driving the real program from outside, for the end-to-end tests: start and stop it as a child
// process with its console captured, find its window, take screenshots (ImageMagick's import)
// and send real input (xdotool). Needs DISPLAY; one program and one X server per test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
  unsigned char r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// An RGB picture, rows top-down.
class Image {
public:
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Rgb at(int x, int y) const;
  // A binary PPM (P6, maxval 255); false with a reason when it is not one.
  static bool parsePpm(const std::string& data, Image& out, std::string* error = nullptr);
  bool writePpm(const std::string& path) const;
};

// A screenshot of the program's window: window coordinates, whatever lies off the screen
// (the window may start at -1, -1 when no window manager places it) is outside.
class WindowShot {
public:
  Image screen;
  int originX = 0, originY = 0;  // where the window's (0, 0) lies on the screen
  int width = 0, height = 0;     // the window's size

  bool contains(int x, int y) const;
  Rgb at(int x, int y) const;  // window coordinates; call only where contains()
};

struct CommandResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string output;
  std::string error;  // what it wrote to standard error
};
// Runs a program found on PATH with these arguments and returns its standard output.
CommandResult runCommand(const std::vector<std::string>& argv);

// An input command (xdotool) that failed: the test cannot go on as if the input had arrived.
// GoogleTest reports it as a failure of the test that sent it and ends that test.
class InputFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
// Runs an input command; throws InputFailure, naming the command, its status and its
// complaint, unless it exits with status 0.
void runInput(const std::vector<std::string>& argv);

struct ExitStatus {
  bool exited = false;  // ended through exit (code) rather than a signal
  int code = -1;
  int signal = 0;
  std::string describe() const;
};

struct WindowGeometry {
  std::string id;  // as xdotool and xwininfo take it
  int x = 0, y = 0, width = 0, height = 0;
};

// The program under test. Its standard output and error go to files read on demand; the
// destructor ends it (SIGKILL) if it still runs and always reaps it.
class Program {
public:
  // `environment` holds NAME=value entries set for the program on top of the test's own.
  explicit Program(const std::string& path, const std::vector<std::string>& args = {},
                   const std::vector<std::string>& environment = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }
  // Waits until a top-level window is viewable on the display; false after timeoutSeconds.
  bool waitForWindow(double timeoutSeconds);
  const WindowGeometry& window() const { return window_; }
  // The exit status once the process has ended, or nothing after timeoutSeconds.
  std::optional<ExitStatus> waitForExit(double timeoutSeconds);
  bool running();

  std::string standardOutput() const;
  std::string standardError() const;

  // Screenshot of the window (the whole screen, seen through the window's geometry).
  bool screenshot(WindowShot& shot, std::string* error = nullptr) const;

  // Real input through the X test extension, in window coordinates. Each throws InputFailure
  // when xdotool fails.
  void moveMouse(int x, int y) const;
  void pressButton(int button = 1) const;
  void releaseButton(int button = 1) const;
  // xdotool's names: "space", "Escape". With no window manager the key goes to the window
  // under the pointer: move the mouse into the window first.
  void key(const std::string& keysym) const;
  // Destroys the program's window as another client would (xdotool windowclose).
  void destroyWindow() const;
  // Has the X server close the program's connection, as another client would (xdotool
  // windowkill: XKillClient on the window's owner).
  void killConnection() const;

private:
  pid_t pid_ = -1;
  std::optional<ExitStatus> exit_;
  std::string outPath_, errPath_;
  WindowGeometry window_;
};

// Sleeps for a while. Only for pacing input (the steps of a drag); to wait for the program use
// waitUntil with what the test needs to see.
void pause(double seconds);
// Asks `done` every `every` seconds until it answers true (then true) or timeoutSeconds have
// passed (then false).
bool waitUntil(const std::function<bool()>& done, double timeoutSeconds, double every = 0.05);

}  // namespace testing_support
