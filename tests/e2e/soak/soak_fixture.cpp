#include "soak_fixture.h"

#include <chrono>

#include "process_stats.h"
#include "screen_file.h"

namespace soak {

namespace {
using Clock = std::chrono::steady_clock;
const testing_support::Rgb kBackOnWhite{128, 128, 128};  // the panel's (0, 0, 0, 127) over white
}  // namespace

int differingPixels(const WindowShot& a, const WindowShot& b, const Box& box) {
  int n = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (a.contains(x, y) && b.contains(x, y) && a.at(x, y) != b.at(x, y)) ++n;
  return n;
}

bool SoakTest::send(const XdoScript& script) {
  const int status = script.run();
  EXPECT_EQ(status, 0) << script.describe();
  return status == 0;
}

WindowShot SoakTest::quickShot() {
  WindowShot s;
  std::string error;
  EXPECT_TRUE(testing_support::captureScreen(s.screen, &error)) << error;
  const auto& w = program().window();
  s.originX = w.x, s.originY = w.y, s.width = w.width, s.height = w.height;
  return s;
}

WindowShot SoakTest::waitFor(const std::function<bool(const WindowShot&)>& test, const std::string& what) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(kTimeout);
  WindowShot s = quickShot();
  bool passed = test(s);
  while (!passed && Clock::now() < deadline && program().running()) {
    testing_support::pause(0.02);
    s = quickShot();
    passed = test(s);
  }
  EXPECT_TRUE(passed) << "waited " << kTimeout << " s for " << what;
  return s;
}

WindowShot SoakTest::waitStill(const Box& box) {
  WindowShot previous = quickShot();
  return waitFor(
      [&](const WindowShot& s) {
        const bool still = differingPixels(previous, s, box) == 0;
        previous = s;
        if (!still) testing_support::pause(0.1);
        return still;
      },
      "a still picture");
}

WindowShot SoakTest::showPanel() {
  send(moveTo(600, 720).key("space"));
  waitFor([](const WindowShot& s) { return testing_support::near(kBackOnWhite, 2)(s.at(1020, 5)); },
          "the panel's back at the top right");
  return waitStill(Box{819, 0, 1024, 768});
}

double SoakTest::uptime() { return testing_support::uptimeSeconds(program().pid()).value_or(0); }

bool SoakTest::waitUptime(double seconds) {
  while (program().running() && uptime() < seconds) testing_support::pause(0.05);
  return program().running();
}

long SoakTest::heldKiB() { return testing_support::anonymousResidentKiB(program().pid()).value_or(0); }

}  // namespace soak
