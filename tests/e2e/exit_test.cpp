// Ending the program: Escape, and the window destroyed by another client, each end the process
// through the C library's exit with status 0.
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace {

class ExitTest : public testing_support::ProgramTest {
protected:
  void expectEndsWithStatusZero(const char* after) {
    const auto status = program().waitForExit(kPatience);
    ASSERT_TRUE(status.has_value()) << "still running " << kPatience << " s after " << after;
    EXPECT_TRUE(status->exited) << status->describe();
    EXPECT_EQ(status->code, 0) << status->describe() << "; standard error:\n" << program().standardError();
  }
};

TEST_F(ExitTest, EscapeEndsWithStatusZero) {
  firstFrame();  // as a user would see it
  pointerToQuietSpot();
  program().key("Escape");
  expectEndsWithStatusZero("Escape");
}

TEST_F(ExitTest, DestroyedWindowEndsWithStatusZero) {
  firstFrame();
  program().destroyWindow();
  expectEndsWithStatusZero("its window was destroyed");
}

// The flower stands still and nothing draws anew: the end must not wait for drawing to fail.
TEST_F(ExitTest, WindowDestroyedWhileStillEndsWithStatusZero) {
  firstFrame();
  stillShot();
  program().destroyWindow();
  expectEndsWithStatusZero("its window was destroyed");
  EXPECT_EQ(program().standardError(), "") << "the end of the window was reported as a failure";
}

}  // namespace
