// Helpers of the long end-to-end runs: input as checked xdotool chains in window coordinates,
// waits for a picture or for the program's own uptime, and the program's memory. The program
// runs as ProgramTest starts it; these add nothing to it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "picture_checks.h"
#include "program_fixture.h"
#include "xdo_script.h"

namespace soak {

using testing_support::Box;
using testing_support::WindowShot;
using testing_support::XdoScript;

// The frame rate the program asks for: uptime / this is the frames it has shown at most.
constexpr double kFramesPerSecond = 60;

class SoakTest : public testing_support::ProgramTest {
protected:
  static constexpr double kTimeout = 60;  // seconds for any one wait; a sanitizer build is slow

  // Screen position of a window position (the window may not sit at the screen's corner).
  int screenX(int x) { return program().window().x + x; }
  int screenY(int y) { return program().window().y + y; }
  // A chain moving to the window position.
  XdoScript moveTo(int x, int y) { return XdoScript().moveTo(screenX(x), screenY(y)); }

  // Sends the chain; a failed xdotool call fails the test and says which it was.
  bool send(const XdoScript& script);

  // A screenshot straight from the X server: milliseconds where ImageMagick takes most of a
  // second, so that waits see the program's frames as they come.
  WindowShot quickShot();
  // Screenshots until one passes; the last one either way. Fails the test after kTimeout.
  WindowShot waitFor(const std::function<bool(const WindowShot&)>& test, const std::string& what);
  // Until two screenshots a tenth of a second apart agree within the box.
  WindowShot waitStill(const Box& box);
  // Space with the pointer at a quiet spot, then until the panel stands at the top.
  WindowShot showPanel();
  // Until the program has run this long by its own clock; false if it ended first.
  bool waitUptime(double seconds);
  double uptime();
  // The resident memory the program holds of its own (anonymousResidentKiB).
  long heldKiB();
};

// Pixels of the box that differ between two screenshots.
int differingPixels(const WindowShot& a, const WindowShot& b, const Box& box);

// Memory kept by the sanitizers' allocator (freed blocks held back to catch late use) grows
// for a long time and says nothing of the program; there the leak checker takes its place.
constexpr bool kResidentMemoryMeaningful =
#if defined(__SANITIZE_ADDRESS__)
    false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    false;
#else
    true;
#endif
#else
    true;
#endif

}  // namespace soak
