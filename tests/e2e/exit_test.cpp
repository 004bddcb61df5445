// Ending the program: Escape ends the process through the toolkit with exit status 0.
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace {

class ExitTest : public testing_support::ProgramTest {};

TEST_F(ExitTest, EscapeEndsWithStatusZero) {
  testing_support::pause(1.0);  // the first frames are shown, as a user would see them
  pointerToQuietSpot();
  program().key("Escape");
  // Ending takes the exit handlers only; five seconds is slack for a loaded machine.
  const auto status = program().waitForExit(5.0);
  ASSERT_TRUE(status.has_value()) << "still running five seconds after Escape";
  EXPECT_TRUE(status->exited) << status->describe();
  EXPECT_EQ(status->code, 0) << status->describe() << "; standard error:\n" << program().standardError();
}

}  // namespace
