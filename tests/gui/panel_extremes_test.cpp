// The panel's extremes as a user reaches them through the real canvases: every slider dragged
// past its left end, then past its right end (the lower rows after scrolling the panel up),
// both pads dragged into each corner and stepped one key further; then a frame drawn. What is
// drawn follows the drawing's rules at those values: one petal and no stamen at the minima,
// 2000 petal copies fanned by 45 degrees at the maxima, the layers after the first shrunk to the
// centre point at a layer scale of 0, the petal outline through the pads' values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app_fixture.h"

namespace {

using namespace gui_testing;
using tk::Primitive;

constexpr int kLeft = 356, kUp = 357, kRight = 358, kDown = 359;
constexpr float kWindowHeight = 768;

struct Range {
  const char* name;
  float min, max;
};
const Range kSliders[] = {
    {"SIZE", 100, 400},         {"LAYER NUM", 1, 10},         {"LAYER SCALE", 0, 1},
    {"PETAL NUM", 1, 20},       {"PETAL SPLIT NUM", 1, 10},   {"PETAL SPLIT ANGLE", 0, 45},
    {"COLOR DELTA", -127, 127}, {"STAMEN SIZE", 0, 0.2f},     {"STAMEN NUM", 0, 20},
    {"STAMEN DISTANCE", 0, 0.9f}, {"PISTIL SIZE", 0, 0.2f},
};

// Every slider's parameter, by the slider's name.
float parameterOf(const testApp& a, const std::string& name) {
  if (name == "SIZE") return a.flowerSize;
  if (name == "LAYER NUM") return float(a.layerNum);
  if (name == "LAYER SCALE") return a.layerScale;
  if (name == "PETAL NUM") return float(a.petalNum);
  if (name == "PETAL SPLIT NUM") return float(a.petalSplitNum);
  if (name == "PETAL SPLIT ANGLE") return a.petalSplitAngle;
  if (name == "COLOR DELTA") return a.colorDelta;
  if (name == "STAMEN SIZE") return a.stamenSize;
  if (name == "STAMEN NUM") return float(a.stamenNum);
  if (name == "STAMEN DISTANCE") return a.stamenDistance;
  return a.pistilSize;
}

// The turn of a transform, in degrees within [0, 360), and its scale.
double angleOf(const tk::Affine2D& m) {
  const double degrees = std::atan2(m.b, m.a) * 180 / 3.14159265358979323846;
  return degrees < 0 ? degrees + 360 : degrees;
}
double scaleOf(const tk::Affine2D& m) { return std::hypot(m.a, m.b); }
// Turns compared on the circle: 359.9999 and 0 are neighbours.
double turnBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

class PanelExtremes : public AppTest {
protected:
  void SetUp() override {
    start();
    showPanel();
    settle();  // risen to the top, the flower fully open
  }
  void settle() {
    for (int i = 0; i < 200; ++i) ofNotifyUpdate();
  }
  ofxUISlider* slider(const std::string& name) const { return panelWidget<ofxUISlider>(name); }
  ofxUI2DPad* pad(const std::string& name) const { return panelWidget<ofxUI2DPad>(name); }

  // Scrolls the panel as a user does, by dragging its background (right of the widget column),
  // until the widget lies inside the window: far up to reach the lower rows, far down for the
  // upper ones; the panel springs back to its bottom or top edge.
  void bringIntoView(const ofxUIWidget* w) {
    const ofRectangle r = w->getScreenRect();
    if (r.y >= 0 && r.getMaxY() <= kWindowHeight) return;
    const float step = r.y < 0 ? 20 : -20;
    const float y0 = r.y < 0 ? 40 : 740;
    send(press(1020, y0));
    for (int i = 0; i <= 35; ++i) send(drag(1020, y0 + i * step));
    send(release(1020, y0 + 35 * step));
    settle();
    const ofRectangle now = w->getScreenRect();
    ASSERT_GE(now.y, 0) << w->getName() << " not brought into the window";
    ASSERT_LE(now.getMaxY(), kWindowHeight) << w->getName() << " not brought into the window";
  }
  // A press on the slider's middle dragged past one end, released there: what a hand does.
  void dragPastEnd(const std::string& name, bool right) {
    ofxUISlider* s = slider(name);
    bringIntoView(s);
    const ofPoint m = middleOf(s);
    const float x = right ? 1023 : s->getScreenRect().x - 30;  // the right end is 7 pixels from the edge
    send({press(m.x, m.y), drag((m.x + x) / 2, m.y), drag(x, m.y), release(x, m.y)});
  }
  void everySliderPast(bool right) {
    for (const Range& r : kSliders) dragPastEnd(r.name, right);
  }
  // The application's own drawing of one frame, without the panel's.
  std::vector<Primitive> drawFrame() {
    rc.recorder.reset();
    app->draw();
    return rc.recorder.primitives;
  }
  static std::vector<Primitive> ofKind(const std::vector<Primitive>& all, Primitive::Kind kind) {
    std::vector<Primitive> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const Primitive& p) { return p.kind == kind; });
    return out;
  }
};

TEST_F(PanelExtremes, EverySliderPastItsLeftEndStoresItsMinimum) {
  everySliderPast(false);
  for (const Range& r : kSliders) EXPECT_EQ(parameterOf(*app, r.name), r.min) << r.name;
}

TEST_F(PanelExtremes, EverySliderPastItsRightEndStoresItsMaximum) {
  everySliderPast(false);
  everySliderPast(true);
  for (const Range& r : kSliders) EXPECT_EQ(parameterOf(*app, r.name), r.max) << r.name;
}

TEST_F(PanelExtremes, AtTheMinimaOnePetalNoStamenAndAPointPistilAreDrawn) {
  everySliderPast(false);
  ASSERT_EQ(app->bloom, 1.0f);
  const auto frame = drawFrame();
  const auto petals = ofKind(frame, Primitive::Path);
  ASSERT_EQ(petals.size(), 1u) << "one layer of one petal of one copy";
  EXPECT_NEAR(scaleOf(petals[0].transform), 100, 1e-3);
  EXPECT_NEAR(turnBetween(angleOf(petals[0].transform), 90), 0, 1e-3) << "open: turned by 90 degrees";
  EXPECT_TRUE(ofKind(frame, Primitive::Rect).empty()) << "STAMEN NUM 0 draws no stalk";
  const auto circles = ofKind(frame, Primitive::Circle);
  ASSERT_EQ(circles.size(), 1u) << "no stamen head, only the pistil";
  EXPECT_EQ(circles[0].w, 0.0f);
  EXPECT_EQ(circles[0].paint.color, app->pistilColor);
}

TEST_F(PanelExtremes, AtTheMaximaTenLayersOfTwentyPetalsInTenCopiesFanBy45Degrees) {
  everySliderPast(true);
  const auto frame = drawFrame();
  const auto petals = ofKind(frame, Primitive::Path);
  ASSERT_EQ(petals.size(), 2000u);
  // Copy s of petal p of layer l: turned by 90 + 9 l + 18 p + 45 s degrees (360 / 20 a petal,
  // half of that a layer), at 400 pixels a unit on every layer (LAYER SCALE 1).
  double worstTurn = 0, worstScale = 0;
  for (int l = 0; l < 10; ++l)
    for (int p = 0; p < 20; ++p)
      for (int s = 0; s < 10; ++s) {
        const auto& m = petals[(l * 20 + p) * 10 + s].transform;
        worstTurn = std::max(worstTurn, turnBetween(angleOf(m), 90.0 + 9 * l + 18 * p + 45 * s));
        worstScale = std::max(worstScale, std::fabs(scaleOf(m) - 400));
      }
  // 2000 single-precision turns in a row: a few thousandths of a degree.
  EXPECT_LT(worstTurn, 0.01);
  EXPECT_LT(worstScale, 0.01);
  // The tenth copy lies past a full turn and a quarter, on the second one (45 x 9 = 405).
  EXPECT_NEAR(turnBetween(angleOf(petals[9].transform), angleOf(petals[1].transform)), 0, 1e-3);

  const auto stalks = ofKind(frame, Primitive::Rect);
  ASSERT_EQ(stalks.size(), 20u);
  for (const auto& r : stalks) EXPECT_EQ(r.h, 0.9f);
  const auto circles = ofKind(frame, Primitive::Circle);
  ASSERT_EQ(circles.size(), 21u);  // 20 heads and the pistil
  for (const auto& c : circles) EXPECT_EQ(c.w, 0.2f);
}

TEST_F(PanelExtremes, ALayerScaleOfZeroShrinksEveryLayerAfterTheFirstToTheCentre) {
  everySliderPast(true);
  dragPastEnd("LAYER SCALE", false);
  ASSERT_EQ(app->layerScale, 0.0f);
  const auto petals = ofKind(drawFrame(), Primitive::Path);
  ASSERT_EQ(petals.size(), 2000u);
  for (std::size_t i = 0; i < petals.size(); ++i) {
    const auto& m = petals[i].transform;
    if (i < 200) {
      EXPECT_NEAR(scaleOf(m), 400, 0.01) << "copy " << i << " of the first layer";
    } else {
      ASSERT_EQ(scaleOf(m), 0) << "copy " << i;
      EXPECT_EQ(m.tx, 512);
      EXPECT_EQ(m.ty, 384);
    }
  }
}

struct Corner {
  const char* name;
  float x, y;     // where the pointer ends, as a fraction of the pad (beyond 0..1: past an edge)
  ofVec2f value;  // stored there
  int keyX, keyY;  // the keys one step further out
  ofVec2f beyond;  // one step out in each coordinate: 1.1f and -0.1f, the floats nearest to them
  friend std::ostream& operator<<(std::ostream& out, const Corner& c) { return out << c.name; }
};
const Corner kCorners[] = {
    {"TopLeft", -0.2f, -0.2f, {0, 0}, kLeft, kDown, {-0.1f, -0.1f}},
    {"TopRight", 1.2f, -0.2f, {1, 0}, kRight, kDown, {1.1f, -0.1f}},
    {"BottomLeft", -0.2f, 1.2f, {0, 1}, kLeft, kUp, {-0.1f, 1.1f}},
    {"BottomRight", 1.2f, 1.2f, {1, 1}, kRight, kUp, {1.1f, 1.1f}},
};

class PadCorners : public PanelExtremes, public ::testing::WithParamInterface<Corner> {};

TEST_P(PadCorners, BothPadsInTheCornerAndAStepBeyondShapeThePetal) {
  const Corner& c = GetParam();
  for (const char* name : {"CENTRE CURVE", "RIM CURVE"}) {
    SCOPED_TRACE(name);
    ofxUI2DPad* p = pad(name);
    bringIntoView(p);
    const ofRectangle r = p->getScreenRect();
    const ofPoint m = middleOf(p);
    const float x = r.x + c.x * r.width, y = r.y + c.y * r.height;
    send({press(m.x, m.y), drag(x, y), release(x, y)});
    const ofVec2f& stored = name == std::string("CENTRE CURVE") ? app->centreCurve : app->rimCurve;
    EXPECT_EQ(stored, c.value);
    // Each step stores one step out; the write-back puts the pad itself back on its edge, so the
    // next step starts from there.
    send({moveTo(m.x, m.y), key(c.keyX)});
    EXPECT_EQ(stored, ofVec2f(c.beyond.x, c.value.y));
    EXPECT_EQ(p->getValue(), ofVec3f(c.value.x, c.value.y, 0)) << "the pad itself stays in its range";
    send(key(c.keyY));
    EXPECT_EQ(stored, ofVec2f(c.value.x, c.beyond.y));
    EXPECT_EQ(p->getValue(), ofVec3f(c.value.x, c.value.y, 0));
  }
  // Each petal copy: from the centre through the centre control point and the rim control point
  // to the tip (0, 1), and mirrored back (bloom 1).
  const auto petals = ofKind(drawFrame(), Primitive::Path);
  ASSERT_FALSE(petals.empty());
  const auto& segments = petals[0].path.segments;
  ASSERT_EQ(segments.size(), 3u);
  const tk::Vec2 centre{c.value.x, c.beyond.y}, rim{c.value.x, c.beyond.y};
  EXPECT_EQ(segments[1].c1, centre);
  EXPECT_EQ(segments[1].c2, rim);
  EXPECT_EQ(segments[1].to, (tk::Vec2{0, 1}));
  EXPECT_EQ(segments[2].c1, (tk::Vec2{-rim.x, rim.y}));
  EXPECT_EQ(segments[2].c2, (tk::Vec2{-centre.x, centre.y}));
  for (const auto& point : petals[0].path.outline) {
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
  }
}

INSTANTIATE_TEST_SUITE_P(Pads, PadCorners, ::testing::ValuesIn(kCorners),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
