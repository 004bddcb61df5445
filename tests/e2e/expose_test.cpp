// A still flower's frames are not painted again; when the window system loses the window's
// picture (the window unmapped and mapped again: the X server keeps no copy of it), the
// program paints it once more, the same picture as before.
#include <gtest/gtest.h>

#include <chrono>

#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::Box;
using testing_support::WindowShot;

// The flower and the texts; the buttons at the right are left out.
const Box kPicture{0, 0, 900, 768};

bool samePicture(const WindowShot& a, const WindowShot& b) {
  for (int y = kPicture.y0; y < kPicture.y1; ++y)
    for (int x = kPicture.x0; x < kPicture.x1; ++x)
      if (a.contains(x, y) && b.contains(x, y) && a.at(x, y) != b.at(x, y)) return false;
  return true;
}

class ExposeTest : public testing_support::ProgramTest {
protected:
  // Shots until two in a row, a quarter second apart, agree: the flower has opened.
  WindowShot stillShot() {
    WindowShot previous = shot();
    for (int tries = 0; tries < 60; ++tries) {
      testing_support::pause(0.25);
      WindowShot current = shot();
      if (samePicture(previous, current)) return current;
      previous = std::move(current);
    }
    ADD_FAILURE() << "the picture never stood still";
    return previous;
  }
  // Shots until one shows `expected`, for at most `seconds`.
  bool waitForPicture(const WindowShot& expected, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      if (samePicture(shot(), expected)) return true;
      testing_support::pause(0.1);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
  void xdotool(const std::string& command) {
    const auto r = testing_support::runCommand({"xdotool", command, program().window().id});
    ASSERT_EQ(r.status, 0) << "xdotool " << command << " failed";
  }
};

TEST_F(ExposeTest, AWindowMappedAgainShowsTheStillFlowerAgain) {
  firstFrame();  // before it the unpainted window stands still too
  const WindowShot still = stillShot();
  ASSERT_GT(testing_support::countPixels(still, kPicture, [](testing_support::Rgb c) {
              return testing_support::isColoured(c);
            }),
            1000);
  xdotool("windowunmap");
  xdotool("windowmap");
  ASSERT_TRUE(program().waitForWindow(kPatience));
  EXPECT_TRUE(waitForPicture(still, kPatience)) << "the exposed window was not painted again";
}

}  // namespace
