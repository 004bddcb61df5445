// The window resized by another client (xdotool windowsize) and minimised: the program runs on,
// the flower is drawn about the new window's centre, the buttons and the panel keep the places
// they had at start, and back at 1024 x 768 the picture is the one before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "picture_checks.h"
#include "program_fixture.h"
#include "test_support.h"

namespace {

using testing_support::Box;
using testing_support::isWhite;
using testing_support::kBackOnWhite;
using testing_support::near;
using testing_support::Rgb;
using testing_support::WindowShot;
using testing_support::XdoScript;

// What is drawn at fixed places over the flower: the title, the buttons and the help line.
const Box kTexts[] = {{15, 15, 230, 62}, {15, 64, 346, 101}, {15, 104, 310, 130}};

bool inTexts(int x, int y) {
  for (const Box& b : kTexts)
    if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
  return false;
}

struct Comparison {
  int flowerPixels = 0;  // compared pixels that are flower in the picture at start
  int differing = 0;
};

// The shot against the picture at start moved by (dx, dy), away from the texts of either.
Comparison compareMoved(const WindowShot& start, const WindowShot& now, int dx, int dy) {
  Comparison c;
  for (int y = 0; y < now.height; ++y)
    for (int x = 0; x < now.width; ++x) {
      const int sx = x - dx, sy = y - dy;
      if (!now.contains(x, y) || !start.contains(sx, sy) || inTexts(x, y) || inTexts(sx, sy)) continue;
      const Rgb a = start.at(sx, sy), b = now.at(x, y);
      if (isWhite(a)) continue;
      ++c.flowerPixels;
      if (std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8) ++c.differing;
    }
  return c;
}

struct Size {
  const char* name;
  int width, height;
  friend std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << " x " << s.height; }
};

class WindowSizeTest : public testing_support::ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    firstFrame();  // before it the unpainted window stands still too
    start_ = stillShot();
  }

  void expectFlowerMovedTo(const WindowShot& now, int width, int height, int minimumPixels) {
    const Comparison c = compareMoved(start_, now, width / 2 - kWidth / 2, height / 2 - kHeight / 2);
    EXPECT_GE(c.flowerPixels, minimumPixels) << "too little of the flower to compare";
    EXPECT_LE(c.differing, c.flowerPixels / 50) << c.differing << " of " << c.flowerPixels
                                                << " flower pixels differ from the flower at start, moved to the centre";
  }
  void expectButtonsAtTheirPlaces(const WindowShot& s) {
    for (const int x : {20, 190}) {
      const Box bounds = testing_support::boundsOf(s, Box{x - 10, 60, x + 160, 120}, near(kBackOnWhite, 2));
      ASSERT_FALSE(bounds.empty()) << "no button face at x " << x;
      EXPECT_NEAR(bounds.x0, x, 1);
      EXPECT_NEAR(bounds.x1 - bounds.x0, 150, 1);
      EXPECT_NEAR(bounds.y0, 70, 1);
    }
  }

  WindowShot start_;
};

class ResizedWindow : public WindowSizeTest, public ::testing::WithParamInterface<Size> {};

TEST_P(ResizedWindow, FlowerCentredAndTheSamePictureBack) {
  const Size size = GetParam();
  ASSERT_TRUE(resizeWindow(size.width, size.height));
  const WindowShot resized = stillShot();
  ASSERT_TRUE(program().running());
  // A window of a few pixels shows too little of the flower to compare.
  if (size.width >= 100) expectFlowerMovedTo(resized, size.width, size.height, 100);
  ASSERT_TRUE(resizeWindow(kWidth, kHeight));
  const WindowShot back = stillShot();
  expectFlowerMovedTo(back, kWidth, kHeight, 1000);
  expectButtonsAtTheirPlaces(back);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizedWindow,
                         ::testing::Values(Size{"OnePixel", 1, 1}, Size{"Small", 200, 100},
                                           Size{"FullHd", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flower moves to the new centre; the buttons and the panel stay where they were at start.
TEST_F(WindowSizeTest, LargerWindowKeepsTheButtonsAndThePanelInPlace) {
  ASSERT_TRUE(resizeWindow(1920, 1080));
  const WindowShot resized = stillShot();
  expectFlowerMovedTo(resized, 1920, 1080, 1000);
  expectButtonsAtTheirPlaces(resized);

  const WindowShot panel = showPanel(Box{0, 0, 1920, 1080});
  // Below the flower the panel's margins show its back colour over white: at x 819.2 to 1024,
  // as at start, not at the larger window's right fifth.
  const Box rows{0, 900, 0, 1000};
  auto column = [&](int x0, int x1) { return Box{x0, rows.y0, x1, rows.y1}; };
  const Box leftMargin = column(821, 826), rightMargin = column(1018, 1023);
  for (const Box& margin : {leftMargin, rightMargin})
    EXPECT_EQ(testing_support::countPixels(panel, margin, near(kBackOnWhite, 2)),
              testing_support::visiblePixels(panel, margin))
        << "no panel at x " << margin.x0;
  for (const Box& outside : {column(810, 818), column(1026, 1034), column(1540, 1560)})
    EXPECT_EQ(testing_support::countPixels(panel, outside, isWhite), testing_support::visiblePixels(panel, outside))
        << "something drawn at x " << outside.x0;
}

// Without a window manager nothing acts on a request to minimise; unmapping the window is what
// a window manager does with it, and mapping it again what it does on restoring.
TEST_F(WindowSizeTest, MinimisedAndRestoredShowsTheSameFlower) {
  send(XdoScript().onWindow("windowminimize", program().window().id));
  send(XdoScript().onWindow("windowunmap", program().window().id, true));
  ASSERT_TRUE(program().running());
  send(XdoScript().onWindow("windowmap", program().window().id, true));
  ASSERT_TRUE(program().waitForWindow(kPatience));
  expectFlowerMovedTo(stillShot(), kWidth, kHeight, 1000);
}

}  // namespace
