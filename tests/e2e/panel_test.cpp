// The parameter panel through real input: the space bar shows it (it rises to the top and
// settles there), a drag on its background scrolls it, the spring brings it back when it is
// left near the top, and the space bar hides it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::Box;
using testing_support::kBackOnWhite;
using testing_support::kClearColumns;
using testing_support::near;
using testing_support::Rgb;
using testing_support::WindowShot;

// 2 levels for the rounding of the blend.
constexpr int kBlendTolerance = 2;

// The panel's column starts at x 819.2 (four fifths of 1024); its widgets start 8 pixels in.
constexpr int kPanelLeft = 819, kWidgetLeft = 827, kWidgetRight = 1016;

bool isLight(Rgb c) { return c.r >= 200 && c.g >= 200 && c.b >= 200 && !(c.r == 255 && c.g == 255 && c.b == 255); }

using PanelTest = testing_support::ProgramTest;

TEST_F(PanelTest, SpaceShowsThePanelAtTheTop) {
  const WindowShot s = showPanel();
  // Above the first label only the panel's back shows, from its left edge to the window's.
  const Box top{kPanelLeft, 0, kWidth, 40};
  EXPECT_EQ(testing_support::countPixels(s, top, near(kBackOnWhite, kBlendTolerance)),
            testing_support::visiblePixels(s, top))
      << "the panel's back does not cover the top of its column";
  const Box leftOfPanel{kPanelLeft - 2, 0, kPanelLeft, 40};
  EXPECT_EQ(testing_support::countPixels(s, leftOfPanel, testing_support::isWhite),
            testing_support::visiblePixels(s, leftOfPanel))
      << "the panel reaches left of x 819";

  // The FLOWER label's top lies 46 pixels below the panel's top: the panel stands at y 0 (built
  // at y 100, it would be 146). 4 pixels for the space above the glyphs within the label.
  const Box labels{kWidgetLeft, 0, kWidgetRight, 200};
  const Box first = testing_support::boundsOf(s, Box{kWidgetLeft, 0, kWidgetRight, 140}, isLight);
  ASSERT_FALSE(first.empty()) << "no light label in the panel";
  EXPECT_GE(first.y0, 46);
  EXPECT_LE(first.y0, 50);
  EXPECT_GE(testing_support::countPixels(s, labels, isLight), 300) << "too few light label pixels";

  // Full-width rows across the widget column, anything but plain back: the line under FLOWER
  // (2 rows) and the bars of SIZE, LAYER NUM and LAYER SCALE (15 rows each).
  const auto notBack = [](Rgb c) { return std::abs(c.r - kBackOnWhite.r) > 20; };
  const auto runs = testing_support::fullRowRuns(s, Box{kWidgetLeft + 1, 40, kWidgetRight - 1, 200}, notBack);
  int bars = 0, lines = 0;
  for (int h : runs) {
    bars += h == 15 ? 1 : 0;
    lines += h == 2 ? 1 : 0;
  }
  EXPECT_EQ(bars, 3) << "slider bars 15 pixels high across the column";
  EXPECT_EQ(lines, 1) << "the line under the section label";
}

TEST_F(PanelTest, SpaceAgainHidesThePanel) {
  showPanel();
  hidePanel();
}

// A drag on the panel's background: the pointer moves by `motion` pixels, 10 at a time.
struct DragCase {
  const char* name;
  int motion;
  bool springsBack;  // left within 100 pixels of the top, or below it
  friend std::ostream& operator<<(std::ostream& out, const DragCase& d) {
    return out << d.name << ": " << d.motion << " px, " << (d.springsBack ? "springs back" : "stays");
  }
};

class PanelDragTest : public PanelTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PanelDragTest, ScrollsWithTheDrag) {
  const DragCase d = GetParam();
  const WindowShot settled = showPanel();

  // Left of the widgets, inside the panel: no slider, pad or sampler is hit.
  const int x = kPanelLeft + 3, y0 = 400, step = d.motion > 0 ? 10 : -10;
  program().moveMouse(x, y0);
  program().pressButton();
  for (int moved = 0; moved != d.motion; moved += step) {
    program().moveMouse(x, y0 + moved + step);
    testing_support::pause(0.02);  // paced like a hand, not a wait
  }
  const WindowShot held = stillShot(kClearColumns);  // the panel stands with the pointer
  program().releaseButton();

  // The first motion only takes the pointer's place; each later one moves the panel with it.
  const int expected = d.motion - step;
  EXPECT_NEAR(testing_support::verticalShift(settled, held, kClearColumns, -400, 400), expected, 3)
      << "while the button is held the panel follows the pointer";

  const auto shiftFrom = [&](const WindowShot& s) {
    return testing_support::verticalShift(settled, s, kClearColumns, -600, 400);
  };
  if (d.springsBack) shotWhen([&](const WindowShot& s) { return std::abs(shiftFrom(s)) <= 1; }, "the spring");
  const WindowShot after = stillShot(kClearColumns);  // coasting, and the spring's fifty frames or so
  const int shift = shiftFrom(after);
  if (d.springsBack) {
    // The spring closes a tenth of the distance per frame: within a pixel once it stands.
    EXPECT_NEAR(shift, 0, 1) << "the panel did not spring back to the top";
  } else {
    // Out of the spring's reach: it stays where the drag left it, moved on by its coasting.
    EXPECT_LE(shift, expected + 3) << "the panel came back although it was left out of the spring's reach";
    EXPECT_NEAR(shiftFrom(stillShot(kClearColumns)), shift, 1)
        << "the panel is still moving after its coasting has died down";
  }
}

INSTANTIATE_TEST_SUITE_P(Drags, PanelDragTest,
                         ::testing::Values(DragCase{"UpWithinTheSnapMargin", -60, true},
                                           DragCase{"DownFromTheTop", 200, true},
                                           DragCase{"UpOutOfTheSpringsReach", -200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
