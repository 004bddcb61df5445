// The scrolling panel frame by frame: the spring that pulls it into the window, coasting after
// a drag, the limits on pull and speed, and what stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gui_fixture.h"

namespace {

using namespace gui_testing;

// The panel of a 1024 x 768 window: 1400 high, scrolling vertically in the window's height.
class Scrolling : public GuiTest {
protected:
  Scrolling() : panel(819.2f, 100, 204.8f, 1400) {
    panel.setScrollArea(0, 0, 0, 768);
    panel.setScrollableDirections(false, true);
  }

  float top() const { return panel.getRect().y; }
  // The panel's top after each of the next n frames.
  std::vector<float> frames(int n) {
    std::vector<float> tops;
    for (int i = 0; i < n; ++i) {
      ofNotifyUpdate();
      tops.push_back(top());
    }
    return tops;
  }
  // A press on the background, then vertical motions of step pixels from y0, then the release.
  void dragBackground(float y0, float step, int motions) {
    send(press(900, y0));
    for (int i = 0; i <= motions; ++i) send(drag(900, y0 + i * step));
    send(release(900, y0 + motions * step));
  }
  void settle() { frames(200); }

  ofxUIScrollableCanvas panel;
};

TEST_F(Scrolling, ShownPanelRisesPastTheTopAndSettlesThere) {
  const std::vector<float> tops = frames(120);
  const float lowest = *std::min_element(tops.begin(), tops.end());
  EXPECT_GT(lowest, -40.0f);
  EXPECT_LT(lowest, -30.0f);
  EXPECT_LT(tops[0], 100.0f);
  for (size_t i = 50; i < tops.size(); ++i) EXPECT_NEAR(tops[i], 0.0f, 0.5f) << "frame " << i + 1;
}

TEST_F(Scrolling, SpringPullIsLimitedPerFrame) {
  panel.getRect().y = 5000;  // far below: a tenth of the distance would be 500
  const std::vector<float> tops = frames(3);
  float previous = 5000, speed = 0;
  for (float t : tops) {
    const float newSpeed = t - previous;
    EXPECT_LE(std::fabs(newSpeed - speed), 10.0f);
    speed = newSpeed, previous = t;
  }
}

TEST_F(Scrolling, SpeedIsLimitedToFiftyPixelsAFrame) {
  panel.getRect().y = 5000;
  float previous = top();
  for (float t : frames(200)) {
    EXPECT_LE(std::fabs(t - previous), 50.0f);
    previous = t;
  }
  EXPECT_NEAR(top(), 0.0f, 0.5f);
}

TEST_F(Scrolling, DragBetweenTheSnappingZonesCoastsAndStops) {
  settle();
  dragBackground(700, -10, 30);  // the first motion only takes the pointer's place
  EXPECT_NEAR(top(), -300.0f, 0.5f);
  EXPECT_FLOAT_EQ(panel.getScrollSpeedY(), -10.0f);
  const std::vector<float> tops = frames(200);
  EXPECT_NEAR(tops[0], -310.0f, 1e-3f);  // on with the speed of the last motion
  for (size_t i = 1; i < tops.size(); ++i) EXPECT_LE(tops[i], tops[i - 1]);
  EXPECT_NEAR(tops.back(), -400.0f, 0.5f);  // ten pixels a frame, damped by 0.9: a hundred more
  EXPECT_NEAR(tops.back(), tops[tops.size() - 2], 1e-3f);
}

TEST_F(Scrolling, DraggedPastTheBottomItSpringsBack) {
  settle();
  dragBackground(700, -20, 40);  // 800 up: the bottom edge at 600, above the window's bottom
  EXPECT_NEAR(top(), -800.0f, 0.5f);
  settle();
  EXPECT_NEAR(top() + 1400, 768.0f, 0.5f);
}

TEST_F(Scrolling, DraggedDownItSpringsBackToTheTop) {
  settle();
  dragBackground(100, 10, 20);
  EXPECT_NEAR(top(), 200.0f, 0.5f);
  settle();
  EXPECT_NEAR(top(), 0.0f, 0.5f);
}

TEST_F(Scrolling, PanelHeldByTheDragDoesNotSpring) {
  settle();
  send(press(900, 300));
  send(drag(900, 300));
  send(drag(900, 400));
  EXPECT_NEAR(top(), 100.0f, 0.5f);
  frames(20);
  EXPECT_NEAR(top(), 100.0f, 0.5f);
}

TEST_F(Scrolling, EveryPressStopsTheMotion) {
  settle();
  dragBackground(700, -10, 30);
  frames(3);
  const float stopped = top();
  send(press(10, 10));  // outside the panel
  frames(20);
  EXPECT_FLOAT_EQ(top(), stopped);
}

TEST_F(Scrolling, PressOnASliderDoesNotScroll) {
  auto* slider = panel.addSlider("S", 0, 1, 0, 188.8f, 15);
  settle();
  const ofRectangle s = slider->getScreenRect();
  send(press(s.x + 10, s.y + 5));
  send(drag(s.x + 10, s.y + 5));
  send(drag(s.x + 10, s.y + 205));
  send(release(s.x + 10, s.y + 205));
  EXPECT_NEAR(top(), 0.0f, 0.5f);
}

TEST_F(Scrolling, PressOutsideThePanelDoesNotScroll) {
  settle();
  send(press(500, 300));
  send(drag(500, 300));
  send(drag(500, 100));
  EXPECT_NEAR(top(), 0.0f, 0.5f);
}

TEST_F(Scrolling, HiddenPanelStandsStillAndGoesOnWhenShown) {
  frames(3);
  const float shownFor3 = top();
  panel.setVisible(false);
  frames(50);
  EXPECT_FLOAT_EQ(top(), shownFor3);
  panel.setVisible(true);
  frames(1);
  EXPECT_LT(top(), shownFor3);
}

TEST_F(Scrolling, WidgetsMoveWithThePanel) {
  auto* slider = panel.addSlider("S", 0, 1, 0, 188.8f, 15);
  const ofRectangle before = slider->getScreenRect();
  settle();
  const ofRectangle after = slider->getScreenRect();
  EXPECT_EQ(after.x, before.x);
  EXPECT_NEAR(after.y, before.y - 100, 0.5f);
  EXPECT_EQ(slider->getRect().y, 8.0f);
}

TEST_F(Scrolling, ScrollAreaAndItsHalvesAreKept) {
  EXPECT_EQ(panel.getScrollArea(), ofRectangle(0, 0, 0, 768));
  EXPECT_EQ(panel.getScrollAreaHalfSize(), ofVec2f(0, 384));
}

// A panel that stops moving stops changing the picture, so its frames need no painting.
TEST_F(Scrolling, ShownPanelComesToRestExactlyOnTheTopAndStaysThere) {
  const std::vector<float> tops = frames(200);
  EXPECT_EQ(tops[150], 0.0f);
  for (size_t i = 151; i < tops.size(); ++i) ASSERT_EQ(tops[i], tops[150]) << "frame " << i + 1;
  EXPECT_EQ(panel.getScrollSpeedY(), 0.0f);
}

// On each side of the rest distance: nearer, the panel lands on the edge at once.
TEST_F(Scrolling, RestsOnlyWithinTheRestDistanceOfTheEdge) {
  const float rest = gui::ScrollMotion::kRest;
  panel.getRect().y = rest;
  frames(1);
  EXPECT_EQ(top(), 0.0f);
  panel.getRect().y = 2 * rest;
  frames(1);
  EXPECT_GT(top(), 0.0f);
  EXPECT_LT(top(), 2 * rest);
}

TEST(ScrollableCanvas, StartsAsTheCanvasOwnRectangle) {
  testing_support::RecordingContext rc;
  testing_support::LogCapture log;
  ofxUIScrollableCanvas canvas(10, 20, 30, 40);
  EXPECT_EQ(canvas.getScrollArea(), ofRectangle(10, 20, 30, 40));
}

TEST(ScrollableCanvas, HorizontalScrollingOnlyWhenAsked) {
  testing_support::RecordingContext rc;
  testing_support::LogCapture log;
  tk::frameDisplayed();
  ofxUIScrollableCanvas canvas(100, 0, 200, 100);
  canvas.setScrollArea(0, 0, 1024, 768);
  send({press(150, 50), drag(150, 50), drag(120, 50), release(120, 50)});
  EXPECT_EQ(canvas.getRect().x, 100.0f);
  canvas.setScrollableDirections(true, false);
  send({press(150, 50), drag(150, 50), drag(120, 50), release(120, 50)});
  EXPECT_EQ(canvas.getRect().x, 70.0f);
  EXPECT_EQ(canvas.getRect().y, 0.0f);
}

}  // namespace
