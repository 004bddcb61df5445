// Ending the program: Escape, the window destroyed by another client and the program's X
// connection killed each end the process through the C library's exit with status 0, and the
// exit sequence runs to its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace {

using testing_support::Program;

class ExitTest : public testing_support::ProgramTest {
protected:
  std::vector<std::string> environment() const override {
    // The sanitizer runtime wants to be loaded first; the preloaded library comes before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {std::string("LD_PRELOAD=") + REPORT_EXIT_END_LIBRARY,
            std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"};
  }

  void expectEndsWithStatusZero(const std::string& after) {
    const auto status = program().waitForExit(kPatience);
    ASSERT_TRUE(status.has_value()) << "still running " << kPatience << " s after " << after;
    EXPECT_TRUE(status->exited) << status->describe();
    EXPECT_EQ(status->code, 0) << status->describe() << "; standard error:\n" << program().standardError();
    EXPECT_NE(program().standardOutput().find("exit sequence ended\n"), std::string::npos)
        << "the exit handlers did not all run after " << after << "; standard output:\n"
        << program().standardOutput();
  }
};

TEST_F(ExitTest, EscapeEndsWithStatusZero) {
  firstFrame();  // as a user would see it
  pointerToQuietSpot();
  program().key("Escape");
  expectEndsWithStatusZero("Escape");
}

struct WindowSystemEnd {
  const char* name;
  void (Program::*act)() const;
  const char* after;
  // The flower stands still first and nothing draws anew: the end must not wait for drawing
  // to fail.
  bool whileStill;
};

std::ostream& operator<<(std::ostream& out, const WindowSystemEnd& e) { return out << e.name; }

const WindowSystemEnd kWindowSystemEnds[] = {
    {"WindowDestroyed", &Program::destroyWindow, "its window was destroyed", false},
    {"WindowDestroyedWhileStill", &Program::destroyWindow, "its window was destroyed", true},
    {"ConnectionKilled", &Program::killConnection, "its connection was killed", false},
    {"ConnectionKilledWhileStill", &Program::killConnection, "its connection was killed", true},
};

class WindowSystemEndTest : public ExitTest, public testing::WithParamInterface<WindowSystemEnd> {};

TEST_P(WindowSystemEndTest, EndsWithStatusZeroAndPrintsNothing) {
  const WindowSystemEnd& end = GetParam();
  firstFrame();
  if (end.whileStill) stillShot();
  (program().*end.act)();
  expectEndsWithStatusZero(end.after);
  // Nor a report of its own (Xlib's "connection broken"), nor one from the teardown talking to
  // a connection that is gone.
  EXPECT_EQ(program().standardError(), "") << "the end by the window system was reported as a failure";
}

INSTANTIATE_TEST_SUITE_P(ExitTest, WindowSystemEndTest, testing::ValuesIn(kWindowSystemEnds),
                         [](const testing::TestParamInfo<WindowSystemEnd>& info) { return info.param.name; });

}  // namespace
