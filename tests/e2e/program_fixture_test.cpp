// The waits and the input of the end-to-end fixture, on the real program: a failing xdotool
// call fails the test, the first frame is awaited in a resized window too, a still picture is
// one that has stopped changing, a wait that gave up makes the later ones look only once, and a
// wait ends when the program does.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::WindowShot;
using testing_support::XdoScript;

class ProgramFixture : public testing_support::ProgramTest {
protected:
  // Short, so that the waits meant to give up do so soon; the others are met within a second
  // or two.
  double patience() const override { return 8; }
};

TEST_F(ProgramFixture, AFailingInputCommandFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(send(XdoScript().onWindow("windowmap", "0x7ffffff0"))),
                          "xdotool windowmap 0x7ffffff0");
  EXPECT_TRUE(send(moveTo(testing_support::kQuietX, testing_support::kQuietY)));
}

// The start size's quiet corner lies outside a smaller window: the wait must not take a corner
// it cannot see for one the first frame cleared, or input sent next is dropped unseen.
TEST_F(ProgramFixture, TheFirstFrameIsAwaitedInAWindowResizedBeforeIt) {
  ASSERT_TRUE(resizeWindow(900, 700));
  const WindowShot first = firstFrame();
  const testing_support::Box corner{846, 652, 886, 692};
  EXPECT_EQ(testing_support::countPixels(first, corner, testing_support::isWhite),
            testing_support::visiblePixels(first, corner));
  EXPECT_GT(testing_support::visiblePixels(first, corner), 0);
}

TEST_F(ProgramFixture, AStillShotIsTakenOnceTheFlowerHasOpened) {
  firstFrame();  // the flower opens over the next hundred frames
  const WindowShot still = stillShot();
  EXPECT_EQ(testing_support::differingPixels(still, stillShot(), testing_support::kFlowerBox), 0)
      << "the picture changed after it was taken as still";
}

TEST_F(ProgramFixture, AfterAWaitGaveUpLaterWaitsLookOnce) {
  int looks = 0;
  const auto never = [&](const WindowShot&) { return ++looks, false; };
  EXPECT_NONFATAL_FAILURE(shotWhen(never, "nothing"), "gave up waiting for nothing");
  EXPECT_GT(looks, 1);
  looks = 0;
  EXPECT_NONFATAL_FAILURE(shotWhen(never, "nothing again"), "gave up waiting for nothing again");
  EXPECT_EQ(looks, 1);
}

TEST_F(ProgramFixture, AWaitEndsWhenTheProgramEnds) {
  firstFrame();
  quitWithEscape();
  ASSERT_FALSE(program().running());
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(waitUntil([] { return false; })), "the program ended: exit status 0");
}

}  // namespace
