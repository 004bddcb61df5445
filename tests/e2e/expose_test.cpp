// A still flower's frames are not painted again; when the window system loses the window's
// picture (the window unmapped and mapped again: the X server keeps no copy of it), the
// program paints it once more, the same picture as before.
#include <gtest/gtest.h>

#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::Box;
using testing_support::WindowShot;
using testing_support::XdoScript;

// The flower and the texts; the buttons at the right are left out.
const Box kPicture{0, 0, 900, 768};

using ExposeTest = testing_support::ProgramTest;

TEST_F(ExposeTest, AWindowMappedAgainShowsTheStillFlowerAgain) {
  firstFrame();  // before it the unpainted window stands still too
  const WindowShot still = stillShot(kPicture);
  ASSERT_GT(testing_support::countPixels(still, kPicture, [](testing_support::Rgb c) {
              return testing_support::isColoured(c);
            }),
            1000);
  send(XdoScript().onWindow("windowunmap", program().window().id));
  send(XdoScript().onWindow("windowmap", program().window().id));
  ASSERT_TRUE(program().waitForWindow(kPatience));
  shotWhen([&](const WindowShot& s) { return testing_support::differingPixels(s, still, kPicture) == 0; },
           "the exposed window painted again");
}

}  // namespace
