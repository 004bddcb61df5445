// The window of a freshly started program appears within a second or two; ten are allowed for
// a machine that runs many tests at once.
#include "program_fixture.h"

#include <cstdio>

#include "test_support.h"

namespace testing_support {

namespace {
// When the program could not even open the display, whether the X server answers at all (and
// after how long) tells a broken server from a broken program.
std::string displayDiagnosis() {
  for (int i = 0; i < 40; ++i) {
    if (runCommand({"xwininfo", "-root"}).status == 0)
      return "the display answers " + std::to_string(i * 50) + " ms later";
    pause(0.05);
  }
  return "the display does not answer for 2 s";
}
}  // namespace

void ProgramTest::SetUp() {
  program_ = std::make_unique<Program>(binDir() + "/orvanta");
  ASSERT_TRUE(program_->started()) << "could not start " << binDir() << "/orvanta";
  ASSERT_TRUE(program_->waitForWindow(10)) << "no window appeared; " << displayDiagnosis() << "; standard error:\n"
                                           << program_->standardError();
  ASSERT_EQ(program_->window().width, kWidth);
  ASSERT_EQ(program_->window().height, kHeight);
}

void ProgramTest::TearDown() {
  if (HasFailure()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    for (std::size_t i = 0; i < shots_.size(); ++i) {
      const std::string path =
          std::string(info->test_suite_name()) + "." + info->name() + "-" + std::to_string(i + 1) + ".ppm";
      std::string name = path;
      for (char& c : name)
        if (c == '/') c = '_';
      if (shots_[i].screen.writePpm(name)) std::printf("screenshot kept: %s\n", name.c_str());
    }
    if (program_) std::printf("the program's standard error:\n%s\n", program_->standardError().c_str());
  }
  program_.reset();
}

WindowShot ProgramTest::shot() {
  WindowShot s;
  std::string error;
  EXPECT_TRUE(program_->screenshot(s, &error)) << error;
  shots_.push_back(s);
  return s;
}

void ProgramTest::pointerToQuietSpot() { program_->moveMouse(600, 720); }

}  // namespace testing_support
