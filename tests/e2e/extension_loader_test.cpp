// The extension loader fails to start (GLEW finds no GL version): the error is logged as the
// toolkit logs it, and the program runs on without the extensions and draws the flower.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::Box;
using testing_support::WindowShot;

class NoGlVersionTest : public testing_support::ProgramTest {
protected:
  std::vector<std::string> environment() const override {
    // The sanitizer runtime wants to be loaded first; the preloaded library comes before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {std::string("LD_PRELOAD=") + HIDE_GL_VERSION_LIBRARY,
            std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"};
  }
};

TEST_F(NoGlVersionTest, LogsTheErrorAndStillDrawsTheFlower) {
  firstFrame();
  const WindowShot s = stillShot();
  const auto coloured = [](testing_support::Rgb c) { return testing_support::isColoured(c); };
  EXPECT_GE(testing_support::countPixels(s, Box{262, 134, 762, 634}, coloured), 1000) << "no flower drawn";
  // The message carries its own line end, as the toolkit has always printed it.
  EXPECT_EQ(program().standardError(), "[error] Error: Missing GL version\n\n");
}

}  // namespace
