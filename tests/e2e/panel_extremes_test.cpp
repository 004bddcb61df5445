// The real program at the panel's extremes, driven as a user would: every slider dragged past
// its left end, then past its right end (the lower rows after scrolling the panel up), both pads
// into each corner and a key step beyond. It keeps running and drawing: a single small petal
// at the minima, a flower filling the window at the maxima; and it ends on Escape with status 0.
// The exact values drawn are checked through the canvases (tests/gui/panel_extremes_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_rows.h"
#include "soak_fixture.h"

namespace {

using namespace soak;
using testing_support::kFlowerBox;
using testing_support::kPanelColumn;
using testing_support::panelRow;

// The panel scrolled up as far as it goes: its bottom edge on the window's.
constexpr int kScrolledUp = 768 - 1400;

const char* const kUpperRows[] = {"SIZE", "LAYER NUM", "LAYER SCALE", "PETAL NUM", "PETAL SPLIT NUM",
                                  "PETAL SPLIT ANGLE"};
const char* const kLowerRows[] = {"COLOR DELTA", "STAMEN SIZE", "STAMEN NUM", "STAMEN DISTANCE", "PISTIL SIZE"};

bool notWhite(testing_support::Rgb c) { return !testing_support::isWhite(c); }

class PanelExtremesTest : public SoakTest {
protected:
  int panelTop = 0;

  int middleOf(const char* row) { return panelTop + static_cast<int>(panelRow(row).middle()); }
  // A press on the slider's middle, dragged past one end and released there.
  void dragPastEnd(const char* row, bool right) {
    const int y = middleOf(row), x = right ? 1023 : 790;
    send(moveTo(921, y).press().moveTo(screenX((921 + x) / 2), screenY(y)).moveTo(screenX(x), screenY(y)).release());
  }
  // The panel's background (right of the widget column) dragged 700 pixels up or down; it
  // springs to its bottom or top edge.
  void scroll(bool up) {
    const int from = up ? 740 : 40, step = up ? -20 : 20;
    XdoScript s = moveTo(1020, from);
    s.press();
    for (int i = 1; i <= 35; ++i) s.moveTo(screenX(1020), screenY(from + i * step));
    send(s.release());
    panelTop = up ? kScrolledUp : 0;
    stillShot(kPanelColumn);
  }
  void everySliderPast(bool right) {
    const bool lowerFirst = panelTop != 0;
    for (int part = 0; part < 2; ++part) {
      if ((part == 0) == lowerFirst)
        for (const char* row : kLowerRows) dragPastEnd(row, right);
      else
        for (const char* row : kUpperRows) dragPastEnd(row, right);
      if (part == 0) scroll(!lowerFirst);
    }
  }
  // Into the corner, then hovered and stepped one key further out in x and in y.
  void padToCorner(const char* row, bool right, bool bottom) {
    const auto& r = panelRow(row);
    const int mx = 921, my = middleOf(row);
    const int x = right ? 1023 : 800, y = panelTop + static_cast<int>(bottom ? r.top + r.height + 20 : r.top - 20);
    send(moveTo(mx, my)
             .press()
             .moveTo(screenX(x), screenY(y))
             .release()
             .moveTo(screenX(mx), screenY(my))
             .key(right ? "Right" : "Left")
             .key(bottom ? "Up" : "Down"));
  }
};

TEST_F(PanelExtremesTest, EverySliderAtItsEndsAndThePadsInTheirCornersTheProgramRunsAndDraws) {
  showPanel();
  everySliderPast(false);
  ASSERT_FALSE(HasFailure());
  const WindowShot minima = stillShot(kFlowerBox);
  ASSERT_TRUE(program().running());
  // One petal, 100 pixels long and at most about as wide: a few thousand pixels.
  const int petal = testing_support::countPixels(minima, kFlowerBox, notWhite);
  EXPECT_GT(petal, 0) << "nothing drawn at the minima";
  EXPECT_LT(petal, 20000) << "more than one small petal at the minima";

  everySliderPast(true);
  for (bool right : {false, true})
    for (bool bottom : {false, true})
      for (const char* pad : {"CENTRE CURVE", "RIM CURVE"}) padToCorner(pad, right, bottom);
  ASSERT_FALSE(HasFailure());
  const WindowShot maxima = stillShot(kFlowerBox);
  ASSERT_TRUE(program().running());
  // Ten layers of twenty petals at 400 pixels a unit cover most of the flower box.
  EXPECT_GT(testing_support::countPixels(maxima, kFlowerBox, notWhite), 819 * 638 / 2) << "no full flower drawn";

  quitWithEscape();
}

}  // namespace
