// A GoogleTest fixture around the real program: starts build/bin/orvanta, waits for its
// window, takes screenshots, and on failure keeps them (PPM files in the working directory)
// and prints what the program wrote to standard error. Needs DISPLAY (tests/support/with_xvfb.sh).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screen.h"

namespace testing_support {

class ProgramTest : public ::testing::Test {
protected:
  static constexpr int kWidth = 1024, kHeight = 768;

  void SetUp() override;
  void TearDown() override;

  Program& program() { return *program_; }
  // A screenshot of the window, kept for the failure report.
  WindowShot shot();
  // Somewhere in the window with nothing under it, so that keys reach the window.
  void pointerToQuietSpot();

private:
  std::unique_ptr<Program> program_;
  std::vector<WindowShot> shots_;
};

}  // namespace testing_support
