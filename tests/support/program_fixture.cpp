// The window of a freshly started program appears within a second or two; the waits allow far
// more, for the sanitizer build on a machine that runs many tests at once.
#include "program_fixture.h"

#include <algorithm>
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

bool sameIn(const WindowShot& a, const WindowShot& b, const Box& region) {
  for (int y = region.y0; y < region.y1; ++y)
    for (int x = region.x0; x < region.x1; ++x)
      if (a.contains(x, y) && b.contains(x, y) && a.at(x, y) != b.at(x, y)) return false;
  return true;
}

// Corners that nothing but the background reaches while the panel is hidden.
const Box kQuietCorner{970, 720, 1010, 760};
}  // namespace

bool hasSanitizerReport(const std::string& console) {
  return console.find("ERROR: AddressSanitizer") != std::string::npos ||
         console.find("ERROR: LeakSanitizer") != std::string::npos ||
         console.find("runtime error:") != std::string::npos;
}

void ProgramTest::SetUp() {
  program_ = std::make_unique<Program>(binDir() + "/orvanta", std::vector<std::string>{}, environment());
  ASSERT_TRUE(program_->started()) << "could not start " << binDir() << "/orvanta";
  ASSERT_TRUE(program_->waitForWindow(kPatience))
      << "no window appeared; " << displayDiagnosis() << "; standard error:\n"
      << program_->standardError();
  ASSERT_EQ(program_->window().width, kWidth);
  ASSERT_EQ(program_->window().height, kHeight);
}

void ProgramTest::TearDown() {
  // Every test ends the program the way a user does, so that the end-of-process sequence and
  // the sanitizer build's leak check run after whatever the test did.
  if (program_ && program_->running()) {
    try {
      // The test may have resized the window: refresh its geometry and keep the pointer in it.
      program_->waitForWindow(5);
      const WindowGeometry& w = program_->window();
      program_->moveMouse(std::min(600, w.width - 1), std::min(720, w.height - 1));
      program_->key("Escape");
    } catch (const InputFailure& e) {
      ADD_FAILURE() << e.what();
    }
    const auto status = program_->waitForExit(kPatience);
    if (!status) {
      ADD_FAILURE() << "still running " << kPatience << " s after Escape";
    } else if (!status->exited || status->code != 0) {
      ADD_FAILURE() << "after Escape: " << status->describe();
    }
  }
  if (program_ && hasSanitizerReport(program_->standardError())) ADD_FAILURE() << "a sanitizer reported";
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
  // Keep the first and the latest few: a wait takes many.
  if (shots_.size() >= 8) shots_.erase(shots_.begin() + 1);
  shots_.push_back(s);
  return s;
}

void ProgramTest::pointerToQuietSpot() { program_->moveMouse(600, 720); }

WindowShot ProgramTest::shotWhen(const std::function<bool(const WindowShot&)>& ready, const std::string& what) {
  WindowShot last;
  const bool met = waitUntil(
      [&] {
        last = shot();
        return ready(last) || !program_->running();
      },
      kPatience, 0.1);
  EXPECT_TRUE(met && program_->running()) << (program_->running() ? "timed out waiting for " : "the program ended waiting for ")
                                          << what;
  return last;
}

WindowShot ProgramTest::firstFrame() {
  // Before its first frame the window shows no white; the first frame clears it all to white.
  return shotWhen(
      [](const WindowShot& s) { return countPixels(s, kQuietCorner, isWhite) == visiblePixels(s, kQuietCorner); },
      "the first frame");
}

WindowShot ProgramTest::stillShot(const Box& region) {
  WindowShot previous = shot();
  int agreeing = 0;
  WindowShot current;
  const bool still = waitUntil(
      [&] {
        current = shot();
        agreeing = sameIn(previous, current, region) ? agreeing + 1 : 0;
        previous = current;
        return agreeing >= 2;
      },
      kPatience, 0.25);
  EXPECT_TRUE(still) << "the picture did not stand still within " << kPatience << " s";
  return current;
}

bool ProgramTest::waitForOutput(const std::function<bool(const std::string&)>& ready) {
  return waitUntil([&] { return ready(program_->standardOutput()); }, kPatience);
}

}  // namespace testing_support
