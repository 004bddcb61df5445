// The panel drives the flower, as a person meets it: the real program, real pointer and keys.
// Dragging "SIZE" to its right end makes the flower larger; GENERATE draws a new flower and
// the panel follows it; a press on GENERATE dragged off it changes nothing; the arrow keys step
// a hovered slider; a pick with the petal colour sampler recolours the petals. Each step waits
// for the picture it needs (still, or changed), never for a fixed time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::Box;
using testing_support::differingPixels;
using testing_support::kBackOnWhite;
using testing_support::kClearColumns;
using testing_support::kFlowerBox;
using testing_support::Rgb;
using testing_support::WindowShot;

// The widget column (x 827.2 to 1016) where no petal reaches while the flower is at most 300
// pixels a unit (a petal stays within 1.15 units of the centre): only the panel shows.
const Box kColumn{828, 0, 1016, 768};
const Box kTitleBox{10, 10, 250, 60};

bool notWhite(Rgb c) { return !testing_support::isWhite(c); }
int distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

class PanelBindingTest : public testing_support::ProgramTest {
protected:
  // The panel shown, risen to the top and standing there over a fully open flower.
  WindowShot showPanel() { return ProgramTest::showPanel(Box{0, 130, 1024, 768}); }
  void click(int x, int y) {
    program().moveMouse(x, y);
    program().pressButton();
    program().releaseButton();
  }
  // The pointer pressed at (x0, y), moved to (x1, y) in steps and released there.
  void dragAlong(int x0, int x1, int y) {
    program().moveMouse(x0, y);
    program().pressButton();
    const int step = x1 > x0 ? 8 : -8;
    for (int x = x0 + step; step > 0 ? x < x1 : x > x1; x += step) program().moveMouse(x, y);
    program().moveMouse(x1, y);
    program().releaseButton();
  }

  // The first slider bar of the column: 15 rows in a row that differ from the panel's back
  // across the whole column. Its middle row, or -1.
  static int sizeBarMiddle(const WindowShot& s) {
    int run = 0;
    for (int y = 40; y < 200; ++y) {
      bool full = true;
      for (int x = kColumn.x0 + 1; x < kColumn.x1 - 1 && full; ++x) full = distance(s.at(x, y), kBackOnWhite) > 20;
      run = full ? run + 1 : 0;
      if (run == 15) return y - 7;
    }
    return -1;
  }
  // How far the bar's fill reaches: light pixels along its middle row.
  static int fillLength(const WindowShot& s, int y) {
    return testing_support::countPixels(s, Box{827, y, 1017, y + 1}, [](Rgb c) { return c.r > 170; });
  }
};

TEST_F(PanelBindingTest, DraggingSizeToItsRightEndMakesTheFlowerLarger) {
  const WindowShot before = showPanel();
  const int bar = sizeBarMiddle(before);
  ASSERT_GT(bar, 0) << "no slider bar found at the top of the panel";
  const int pixelsBefore = testing_support::countPixels(before, kFlowerBox, notWhite);

  dragAlong(900, 1020, bar);  // past the track's end at 1016
  shotWhen([&](const WindowShot& s) { return differingPixels(before, s, kFlowerBox) > 0; }, "a changed flower");
  const WindowShot after = stillShot(kFlowerBox);
  // 400 pixels a unit against at most 300 before: more than 1.7 times the area, less what the
  // window cuts off.
  EXPECT_GT(testing_support::countPixels(after, kFlowerBox, notWhite), pixelsBefore * 1.3)
      << "the flower did not grow";
  EXPECT_GT(fillLength(after, bar), 185) << "the bar is not full";
}

TEST_F(PanelBindingTest, ClickOnGenerateChangesTheFlowerAndThePanelsValues) {
  const WindowShot before = showPanel();
  click(95, 85);
  shotWhen([&](const WindowShot& s) { return differingPixels(before, s, kFlowerBox) > 1000; }, "a new flower");
  const WindowShot after = stillShot(kFlowerBox);
  EXPECT_GT(differingPixels(before, after, kFlowerBox), 1000);
  // The bars and value labels of the sliders and pads at the top of the panel.
  EXPECT_GT(differingPixels(before, after, Box{kColumn.x0, 80, kColumn.x1, 520}), 100)
      << "the panel still shows the old values";
}

TEST_F(PanelBindingTest, APressOnGenerateDraggedOffChangesNothing) {
  const WindowShot before = showPanel();
  program().moveMouse(95, 85);
  program().pressButton();
  for (int y = 95; y <= 300; y += 15) program().moveMouse(95, y);
  program().moveMouse(95, 85);  // back over the button: the click stays cancelled
  program().releaseButton();
  // The input is handled in order: once the panel is hidden, the release has been handled too.
  const WindowShot after = hidePanel();
  EXPECT_EQ(differingPixels(before, after, kFlowerBox), 0) << "the flower changed";
}

TEST_F(PanelBindingTest, ArrowKeysStepAHoveredSlider) {
  const WindowShot settled = showPanel();
  const int bar = sizeBarMiddle(settled);
  ASSERT_GT(bar, 0);
  program().moveMouse(921, bar);  // hovered: the bar lights up
  shotWhen([&](const WindowShot& s) { return differingPixels(settled, s, kColumn) > 0; }, "the hovered bar");
  const int start = fillLength(stillShot(kColumn), bar);
  // SIZE is 200 to 300 at start, so a tenth of its range either way stays inside it.
  ASSERT_GT(start, 50);
  ASSERT_LT(start, 140);

  program().key("Right");
  const WindowShot up = shotWhen([&](const WindowShot& s) { return fillLength(s, bar) != start; }, "a longer fill");
  EXPECT_NEAR(fillLength(up, bar) - start, 18.9, 2) << "one step is a tenth of the track";
  program().key("Left");
  program().key("Down");
  const WindowShot down =
      shotWhen([&](const WindowShot& s) { return fillLength(s, bar) < start - 10; }, "a shorter fill");
  EXPECT_NEAR(fillLength(down, bar) - start, -18.9, 2);
}

TEST_F(PanelBindingTest, ClickOnAColourSamplerRecoloursThePetals) {
  const WindowShot before = showPanel();
  // The petal colour sampler is the first picture in the column (the pads are grey).
  const Box sampler = testing_support::boundsOf(before, Box{kClearColumns.x0, 400, kClearColumns.x1, 768},
                                                [](Rgb c) { return testing_support::isColoured(c, 60); });
  ASSERT_FALSE(sampler.empty()) << "no colour sampler in the panel";
  const auto titleColour = [](const WindowShot& s) {
    return testing_support::commonestColour(s, kTitleBox, [](Rgb c) { return testing_support::isColoured(c); });
  };
  const auto oldPetals = titleColour(before);
  ASSERT_TRUE(oldPetals.has_value()) << "the title is not in the petal colour";

  // Two points of the picture away from its cross-hair: the one further from today's colour.
  const int x = sampler.x0 + 60, y0 = sampler.y0 + 25, y1 = sampler.y0 + 65;
  const int y = distance(before.at(x, y0), *oldPetals) >= distance(before.at(x, y1), *oldPetals) ? y0 : y1;
  const Rgb picked = before.at(x, y);
  ASSERT_GT(distance(picked, *oldPetals), 30) << "the picture offers no colour far from the petals'";

  click(x, y);
  // The title is drawn in the petal colour: the first sign that the pick arrived.
  const WindowShot after = shotWhen(
      [&](const WindowShot& s) {
        const auto c = titleColour(s);
        return c && distance(*c, *oldPetals) > 15;
      },
      "the title in a new colour");
  const auto newPetals = titleColour(after);
  ASSERT_TRUE(newPetals.has_value());
  // The sampler reads the picture's own pixel; the screen shows it scaled: a few levels apart.
  EXPECT_LE(distance(*newPetals, picked), 12) << "not the colour under the pointer";
  // The outermost petal layer is drawn in it exactly.
  EXPECT_GE(testing_support::countPixels(after, kFlowerBox, testing_support::near(*newPetals, 0)), 200)
      << "the petals are not in the picked colour";
}

}  // namespace
