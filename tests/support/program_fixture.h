// A GoogleTest fixture around the real program: starts build/bin/orvanta, waits for its
// window, sends it input, takes screenshots and waits on them, and at the end presses Escape
// and expects status 0 and no sanitizer report. On failure it keeps the screenshots (PPM files
// in the working directory) and prints what the program wrote to standard error. Needs DISPLAY
// (with_xvfb.sh). Every wait is for something seen, never for a fixed time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "picture_checks.h"
#include "screen.h"
#include "window_layout.h"
#include "xdo_script.h"

namespace testing_support {

class ProgramTest : public ::testing::Test {
protected:
  static constexpr int kWidth = 1024, kHeight = 768;
  // Long enough for the sanitizer build on a loaded machine; a wait ends as soon as it is met.
  static constexpr double kPatience = 30.0;
  // How long a picture stands unchanged before a wait takes it as still: longer than a stall
  // of a loaded machine between two frames of an animation.
  static constexpr double kStillSeconds = 0.5;

  void SetUp() override;
  void TearDown() override;

  // NAME=value entries for the program's environment, on top of the test's own.
  virtual std::vector<std::string> environment() const { return {}; }
  // The executable to start; a fixture may run a copy of it elsewhere.
  virtual std::string programPath() const;
  // The longest one wait looks, in seconds.
  virtual double patience() const { return kPatience; }
  // Whether waits look through quickShot(), seeing the frames as they come, rather than shot().
  virtual bool quickWaits() const { return false; }

  Program& program() { return *program_; }

  // A screenshot of the window (ImageMagick: most of a second), kept for the failure report.
  WindowShot shot();
  // A screenshot straight from the X server's framebuffer file: milliseconds; not kept.
  WindowShot quickShot();

  // Screen position of a window position (the window may not sit at the screen's corner).
  int screenX(int x) { return program_->window().x + x; }
  int screenY(int y) { return program_->window().y + y; }
  // A chain that starts by moving the pointer to the window position.
  XdoScript moveTo(int x, int y) { return XdoScript().moveTo(screenX(x), screenY(y)); }
  // Sends the chain; a failing xdotool call fails the test, naming the chain. False then.
  bool send(const XdoScript& script);
  // Somewhere in the window with nothing under it, so that keys reach the window.
  void pointerToQuietSpot();

  // Asks `done` until it answers true. False (and later waits look only once, so that a failing
  // test ends within its time limit) after patience() seconds; false with a failure of its own
  // when the program ends first.
  bool waitUntil(const std::function<bool()>& done);
  // The first screenshot that passes `ready`; fails the test (and returns the last shot) when
  // none does in time. `what` names the wait in that failure.
  WindowShot shotWhen(const std::function<bool(const WindowShot&)>& ready, const std::string& what);
  // A screenshot once the program has displayed its first frame (mouse input counts from then).
  WindowShot firstFrame();
  // A screenshot once the whole window, or `region`, has not changed for `seconds`: for
  // animations that end (the opening flower, the panel's rise and spring).
  WindowShot stillShot();
  WindowShot stillShot(const Box& region, double seconds = kStillSeconds);
  // The same for the whole screen, dialogs and all.
  WindowShot stillScreen(double seconds = kStillSeconds);
  // Waits until the program's standard output passes `ready`.
  bool waitForOutput(const std::function<bool(const std::string&)>& ready);

  // Space with the pointer at the quiet spot, then until the panel's back stands at the top
  // right and `settled` is still: the panel risen and settled (after the first frame).
  WindowShot showPanel(const Box& settled = kPanelColumn);
  // Space with the pointer at the quiet spot, then until the panel's column is white again.
  WindowShot hidePanel();
  // Resizes the window as another client would and waits until the window system reports the
  // new size; a failure when it never does.
  bool resizeWindow(int width, int height);
  // The save dialog's window while one is shown, else "".
  std::string saveDialog();
  // A click on EXPORT, then until the save dialog is shown and holds the keyboard focus; the
  // pointer then goes to the screen's bottom right corner, so that keys reach the dialog
  // through its focus alone. The dialog's window, or "" after a failure.
  std::string openSaveDialog();
  // Escape with the pointer at (x, y), then the end of the process: status 0, else a failure.
  void quitWithEscape(int x = kQuietX, int y = kQuietY);

private:
  enum class WaitEnd { met, timedOut, programEnded };
  WaitEnd poll(const std::function<bool()>& done, double every);
  std::string describe(WaitEnd end);
  WindowShot look();
  WindowShot stillBy(const std::function<bool(const WindowShot&, const WindowShot&)>& same, double seconds,
                     const std::string& what);
  void keep(const WindowShot& s);

  std::unique_ptr<Program> program_;
  std::vector<WindowShot> shots_;
  bool timedOut_ = false;
  bool firstFrameSeen_ = false;
};

// A report of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer in a console text.
bool hasSanitizerReport(const std::string& console);

}  // namespace testing_support
