// A GoogleTest fixture around the real program: starts build/bin/orvanta, waits for its
// window, takes screenshots and waits on them, and at the end presses Escape and expects status
// 0 and no sanitizer report. On failure it keeps the screenshots (PPM files in the working
// directory) and prints what the program wrote to standard error. Needs DISPLAY (with_xvfb.sh).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "picture_checks.h"
#include "screen.h"

namespace testing_support {

class ProgramTest : public ::testing::Test {
protected:
  static constexpr int kWidth = 1024, kHeight = 768;
  // Long enough for the sanitizer build on a loaded machine; a wait ends as soon as it is met.
  static constexpr double kPatience = 30.0;

  void SetUp() override;
  void TearDown() override;

  // NAME=value entries for the program's environment, on top of the test's own.
  virtual std::vector<std::string> environment() const { return {}; }

  Program& program() { return *program_; }
  // A screenshot of the window, kept for the failure report.
  WindowShot shot();
  // Somewhere in the window with nothing under it, so that keys reach the window.
  void pointerToQuietSpot();

  // The first screenshot that passes `ready`; fails the test (and returns the last shot) when
  // none does within kPatience seconds. `what` names the wait in that failure.
  WindowShot shotWhen(const std::function<bool(const WindowShot&)>& ready, const std::string& what);
  // A screenshot once the program has displayed its first frame (mouse input counts from then).
  WindowShot firstFrame();
  // A screenshot once `region` has stood still for half a second (shots a quarter second apart
  // that agree), for animations that end: the opening flower, the panel's rise and spring.
  WindowShot stillShot(const Box& region = Box{0, 0, kWidth, kHeight});
  // Waits until the program's standard output passes `ready`; false after kPatience seconds.
  bool waitForOutput(const std::function<bool(const std::string&)>& ready);

private:
  std::unique_ptr<Program> program_;
  std::vector<WindowShot> shots_;
};

// A report of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer in a console text.
bool hasSanitizerReport(const std::string& console);

}  // namespace testing_support
