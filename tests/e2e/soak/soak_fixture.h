// The fixture of the long end-to-end runs: ProgramTest with waits that see the program's frames
// as they come (screenshots from the X server's framebuffer) and more patience, the program's
// own uptime, and its memory. The program runs as ProgramTest starts it; these add nothing to it.
#pragma once

#include <gtest/gtest.h>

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

  double patience() const override { return kTimeout; }
  bool quickWaits() const override { return true; }

  // Until the program has run this long by its own clock; false if it ended first.
  bool waitUptime(double seconds);
  double uptime();
  // The resident memory the program holds of its own (anonymousResidentKiB).
  long heldKiB();
};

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
