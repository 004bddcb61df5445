// The application's input hooks with the canvases behind them: the space bar shows and hides
// the panel, a hidden panel gets nothing, and from its first show on the panel hears every
// core event after the button canvas. What the mouse-down flag is for: button_click_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app_fixture.h"

namespace {

using namespace gui_testing;
using tk::Primitive;

constexpr int kSpace = 32;
constexpr int kRight = 358;

bool panelDrawn(const tk::RecordingRenderer& recorder) {
  const auto rects = recorder.ofKind(Primitive::Rect);
  return std::any_of(rects.begin(), rects.end(), [](const Primitive& p) {
    return p.w == 204.8f && p.h == 1400 && p.paint.color == ofColor(0, 0, 0, 127);
  });
}

using SpaceBar = AppTest;

TEST_F(SpaceBar, EachPressOfCode32Toggles) {
  start();
  for (bool shown : {true, false, true, false, true}) {
    send(key(kSpace));
    EXPECT_EQ(app->panelVisible, shown);
    EXPECT_EQ(app->paramCanvas->isVisible(), shown);
  }
}

class OtherKeys : public AppTest, public ::testing::WithParamInterface<int> {};

TEST_P(OtherKeys, LeaveThePanelAlone) {
  start();
  send(key(GetParam()));
  EXPECT_FALSE(app->panelVisible);
  EXPECT_FALSE(app->paramCanvas->isVisible());
  send(key(kSpace));
  send(key(GetParam()));
  EXPECT_TRUE(app->panelVisible);
  EXPECT_TRUE(app->paramCanvas->isVisible());
}

// Escape (27) is left out: the toolkit ends the process after it.
INSTANTIATE_TEST_SUITE_P(Codes, OtherKeys,
                         ::testing::Values(0, 'a', ' ' + 1, ' ' - 1, 13, 127, 256, 256 + kSpace, 356, 357, 358, 359));

TEST_F(SpaceBar, ReleasingSpaceDoesNothing) {
  start();
  ofNotifyKeyReleased(kSpace);
  EXPECT_FALSE(app->panelVisible);
}

using HiddenPanel = AppTest;

TEST_F(HiddenPanel, GetsNoInputIsNotUpdatedAndNotDrawn) {
  start();
  EventRecorder events(app->paramCanvas);
  const ofPoint size = middleOf(panelWidget<ofxUISlider>("SIZE"));
  const ofPoint pad = middleOf(panelWidget<ofxUI2DPad>("CENTRE CURVE"));
  send({moveTo(size.x, size.y), key(kRight), press(size.x, size.y), drag(size.x + 10, size.y),
        release(size.x + 10, size.y), press(pad.x, pad.y), release(pad.x, pad.y)});
  EXPECT_TRUE(events.events.empty());
  for (int i = 0; i < 10; ++i) ofNotifyUpdate();
  EXPECT_EQ(app->paramCanvas->getRect().y, 100.0f);
  ofNotifyDraw();
  EXPECT_FALSE(panelDrawn(rc.recorder));
}

TEST_F(HiddenPanel, ShownItTakesInputRisesAndIsDrawnThenHidesAgain) {
  start();
  EventRecorder events(app->paramCanvas);
  send(key(kSpace));
  const ofPoint size = middleOf(panelWidget<ofxUISlider>("SIZE"));
  send({press(size.x, size.y), release(size.x, size.y)});
  EXPECT_EQ(events.events.size(), 2u);
  ofNotifyDraw();
  EXPECT_TRUE(panelDrawn(rc.recorder));
  for (int i = 0; i < 60; ++i) ofNotifyUpdate();
  EXPECT_NEAR(app->paramCanvas->getRect().y, 0.0f, 0.5f);

  send(key(kSpace));
  rc.recorder.reset();
  events.events.clear();
  const ofPoint moved = middleOf(panelWidget<ofxUISlider>("SIZE"));
  send({press(moved.x, moved.y), release(moved.x, moved.y)});
  EXPECT_TRUE(events.events.empty());
  ofNotifyDraw();
  EXPECT_FALSE(panelDrawn(rc.recorder));
}

TEST_F(HiddenPanel, ButtonsWorkWhetherThePanelIsShownOrNot) {
  start();
  EventRecorder events(app->buttonCanvas);
  const ofPoint g = middleOf(button("GENERATE"));
  send({press(g.x, g.y), release(g.x, g.y)});
  send(key(kSpace));
  send({press(g.x, g.y), release(g.x, g.y)});
  EXPECT_EQ(events.events.size(), 4u);
}

// Runs from a core event's list, noting how many GUI events each canvas had raised by then.
struct OrderProbe {
  EventRecorder* buttons;
  EventRecorder* panel;
  testApp* app;
  std::vector<size_t> buttonsSeen, panelSeen;
  std::vector<float> panelTopSeen;
  void onMouse(ofMouseEventArgs&) { note(); }
  void onKey(ofKeyEventArgs&) { note(); }
  void onUpdate(ofEventArgs&) { panelTopSeen.push_back(app->paramCanvas->getRect().y); }
  void note() {
    buttonsSeen.push_back(buttons->events.size());
    panelSeen.push_back(panel->events.size());
  }
};

using ListenerOrder = AppTest;

TEST_F(ListenerOrder, FromTheFirstShowThePanelHearsAfterTheButtonCanvas) {
  start();
  EventRecorder buttons(app->buttonCanvas), panel(app->paramCanvas);
  OrderProbe probe{&buttons, &panel, app.get(), {}, {}, {}};
  // Added after setupGui: after the button canvas, before the panel's first show.
  ofAddListener(ofEvents().mousePressed, &probe, &OrderProbe::onMouse);
  ofAddListener(ofEvents().keyPressed, &probe, &OrderProbe::onKey);
  ofAddListener(ofEvents().update, &probe, &OrderProbe::onUpdate);
  send(key(kSpace));

  const ofPoint g = middleOf(button("GENERATE"));
  send({press(g.x, g.y), release(g.x, g.y)});
  const ofPoint s = middleOf(panelWidget<ofxUISlider>("SIZE"));
  send({press(s.x, s.y), release(s.x, s.y), key(kRight)});
  ofNotifyUpdate();

  // Noted at: the space bar, GENERATE's press, the slider's press, the arrow key. The
  // button was raised before the probe ran; the slider after it.
  EXPECT_EQ(probe.buttonsSeen, (std::vector<size_t>{0, 1, 2, 2}));
  EXPECT_EQ(probe.panelSeen, (std::vector<size_t>{0, 0, 0, 2}));
  EXPECT_EQ(buttons.events.size(), 2u);
  EXPECT_EQ(panel.events.size(), 3u);
  // The probe saw the panel where it stood before this frame's motion.
  ASSERT_EQ(probe.panelTopSeen.size(), 1u);
  EXPECT_EQ(probe.panelTopSeen[0], 100.0f);
  EXPECT_LT(app->paramCanvas->getRect().y, 100.0f);

  ofRemoveListener(ofEvents().mousePressed, &probe, &OrderProbe::onMouse);
  ofRemoveListener(ofEvents().keyPressed, &probe, &OrderProbe::onKey);
  ofRemoveListener(ofEvents().update, &probe, &OrderProbe::onUpdate);
}

TEST_F(ListenerOrder, PanelIsDrawnOverTheButtons) {
  start();
  send(key(kSpace));
  ofNotifyDraw();
  const auto& drawn = rc.recorder.primitives;
  auto face = std::find_if(drawn.begin(), drawn.end(), [](const Primitive& p) {
    return p.kind == Primitive::Rect && p.x == 20 && p.y == 70;
  });
  auto back = std::find_if(drawn.begin(), drawn.end(), [](const Primitive& p) {
    return p.kind == Primitive::Rect && p.w == 204.8f && p.h == 1400;
  });
  ASSERT_NE(face, drawn.end());
  ASSERT_NE(back, drawn.end());
  EXPECT_TRUE(face < back);
}

using WindowResized = AppTest;

TEST_F(WindowResized, PanelAndButtonsKeepTheirPlaces) {
  start();
  send(key(kSpace));
  const ofRectangle panel = app->paramCanvas->getRect();
  const ofRectangle scroll = app->paramCanvas->getScrollArea();
  const ofRectangle buttons = app->buttonCanvas->getRect();
  const ofRectangle generate = button("GENERATE")->getRect();
  const ofRectangle size = panelWidget<ofxUISlider>("SIZE")->getRect();
  ofNotifyWindowResized(640, 480);
  EXPECT_EQ(app->paramCanvas->getRect(), panel);
  EXPECT_EQ(app->paramCanvas->getScrollArea(), scroll);
  EXPECT_EQ(app->buttonCanvas->getRect(), buttons);
  EXPECT_EQ(button("GENERATE")->getRect(), generate);
  EXPECT_EQ(panelWidget<ofxUISlider>("SIZE")->getRect(), size);
}

}  // namespace
