// The flower as the drawing API receives it: the order of primitives, the frame of every petal
// copy, the flattened outline, the layer colours, the stamens and the pistil.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "test_support.h"
#include "testApp.h"

namespace {

using tk::Primitive;

// Kept in double so the expected frames are not limited by float rounding.
constexpr double kPi = 3.14159265358979323846;

// A flower with every parameter set, open (bloom 1) unless a test changes it.
std::unique_ptr<testApp> makeFlower() {
  auto app = std::make_unique<testApp>();
  app->flowerSize = 250;
  app->bloom = 1;
  // Two layers of three petals, each split into two copies, give 2 × 3 × 2 = 12 paths per frame.
  app->layerNum = 2;
  app->layerScale = 0.5f;
  app->colorDelta = 10;
  app->petalNum = 3;
  app->petalSplitNum = 2;
  app->petalSplitAngle = 5;
  app->centreCurve = ofVec2f(0.3f, 0.2f);
  app->rimCurve = ofVec2f(0.4f, 0.8f);
  app->petalColor = ofColor::fromHsb(20, 200, 200, 255);
  app->stamenNum = 4;
  app->stamenSize = 0.05f;
  app->stamenDistance = 0.6f;
  app->stamenColor = ofColor(10, 20, 30, 255);
  app->pistilSize = 0.1f;
  app->pistilColor = ofColor(200, 100, 50, 255);
  return app;
}

// Resets the recorder first so the returned copy holds only this frame's primitives, even when one
// context serves several draws.
std::vector<Primitive> drawn(testApp& app, testing_support::RecordingContext& rc) {
  rc.recorder.reset();
  app.draw();
  return rc.recorder.primitives;
}

// Where a point of a primitive's own frame lands on screen.
tk::Vec2 onScreen(const Primitive& p, float x, float y) { return p.transform.apply(x, y); }

// The expected frame of a copy, built in double precision: centre, size, turn, per-layer scale.
struct Expected {
  double cx, cy, scale, degrees;
  // Rotates (x, y) by degrees, scales it, then moves it to the centre; for example, degrees 90,
  // scale 250 and centre (512, 384) send (0, 1) to (512 − 250, 384).
  tk::Vec2 map(double x, double y) const {
    const double r = degrees * kPi / 180.0, c = std::cos(r), s = std::sin(r);
    return {static_cast<float>(cx + scale * (c * x - s * y)), static_cast<float>(cy + scale * (s * x + c * y))};
  }
};

// A tolerance of 2e-3 screen pixels absorbs the gap between the float transform and this
// double-precision expectation.
void expectNear(tk::Vec2 a, tk::Vec2 b, float tolerance = 2e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST(FlowerDraw, SubmitsPetalsStamensPistilThenTheHelpLine) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  const auto prims = drawn(*app, rc);
  std::vector<Primitive::Kind> kinds;
  for (const auto& p : prims) kinds.push_back(p.kind);
  // Expected order: the 12 petal paths, then a rectangle followed by a circle for each of the 4
  // stamens, then the pistil circle, then the help text.
  std::vector<Primitive::Kind> expected(2 * 3 * 2, Primitive::Path);
  for (int i = 0; i < 4; ++i) {
    expected.push_back(Primitive::Rect);
    expected.push_back(Primitive::Circle);
  }
  expected.push_back(Primitive::Circle);
  expected.push_back(Primitive::BitmapString);  // no title: the font is not loaded here
  EXPECT_EQ(kinds, expected);

  const Primitive& help = prims.back();
  EXPECT_EQ(help.text, "SPACEKEY DISPLAY THE PARAMETERS.");
  EXPECT_EQ(help.x, 20.f);
  EXPECT_EQ(help.y, 120.f);
  EXPECT_EQ(help.paint.color, ofColor(30, 30, 30, 255));
  // The help line must carry the default transform, which shows the flower's transforms were
  // undone before the text was drawn.
  EXPECT_EQ(help.transform, tk::Affine2D{}) << "text in screen units";
}

TEST(FlowerDraw, PlacesEveryPetalCopyInItsOwnFrame) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  const auto paths = [&] {
    drawn(*app, rc);
    return rc.recorder.ofKind(Primitive::Path);
  }();
  ASSERT_EQ(paths.size(), 12u);
  int i = 0;
  for (int layer = 0; layer < 2; ++layer)
    for (int petal = 0; petal < 3; ++petal)
      for (int copy = 0; copy < 2; ++copy, ++i) {
        SCOPED_TRACE(::testing::Message() << "layer " << layer << " petal " << petal << " copy " << copy);
        // Angle is 90, plus 60 per layer, 120 per petal and 5 per copy (petalSplitAngle), with
        // scale halved per layer; layer 1, petal 2, copy 1 gives 90 + 60 + 240 + 5 = 395° at scale
        // 125.
        const Expected e{512, 384, 250 * std::pow(0.5, layer), 90 + layer * 60.0 + petal * 120.0 + copy * 5.0};
        // The origin and the two unit points together fix translation, rotation and scale, so the
        // whole affine frame is checked.
        for (auto pt : {tk::Vec2{0, 0}, tk::Vec2{0, 1}, tk::Vec2{1, 0}}) expectNear(onScreen(paths[i], pt.x, pt.y), e.map(pt.x, pt.y));
        EXPECT_EQ(paths[i].paint.winding, OF_POLY_WINDING_NONZERO);
        EXPECT_TRUE(paths[i].paint.fill);
      }
}

TEST(FlowerDraw, PetalIsTwoMirroredCubicsFlattenedInto31Points) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  app->bloom = 0.5f;
  // f is sin(bloom·90°), here sin 45° ≈ 0.7071; the tip and the rim control point's y are scaled
  // by it, while the centre control point is not.
  const float f = sinf(ofDegToRad(0.5f * 90));
  drawn(*app, rc);
  const tk::Path path = rc.recorder.ofKind(Primitive::Path).front().path;

  // A MoveTo at the origin, then one cubic out to the tip (0, f) and a second one back, mirrored
  // in x.
  ASSERT_EQ(path.segments.size(), 3u);
  EXPECT_EQ(path.segments[0].kind, tk::PathSegment::MoveTo);
  EXPECT_EQ(path.segments[0].to, (tk::Vec2{0, 0}));
  EXPECT_EQ(path.segments[1].c1, (tk::Vec2{0.3f, 0.2f}));
  EXPECT_EQ(path.segments[1].c2, (tk::Vec2{0.4f, 0.8f * f}));
  EXPECT_EQ(path.segments[1].to, (tk::Vec2{0, f}));
  EXPECT_EQ(path.segments[2].c1, (tk::Vec2{-0.4f, 0.8f * f}));
  EXPECT_EQ(path.segments[2].c2, (tk::Vec2{-0.3f, 0.2f}));
  EXPECT_EQ(path.segments[2].to, (tk::Vec2{0, 0}));
  // Not closed: the second cubic ends at the start point itself.
  EXPECT_FALSE(path.closed);

  // 31 points: the start point, then 15 samples per cubic at t = 1/15 … 15/15, so outline[15] is
  // the tip at t = 1.
  ASSERT_EQ(path.outline.size(), 31u);
  auto bezier = [](double t, double p0, double p1, double p2, double p3) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
  };
  // i starts at 1 because outline[0] is the start point rather than a sample.
  for (int i = 1; i <= 15; ++i) {
    const double t = i / 15.0;
    expectNear(path.outline[i], {static_cast<float>(bezier(t, 0, 0.3, 0.4, 0)),
                                 static_cast<float>(bezier(t, 0, 0.2, 0.8 * f, f))}, 1e-6f);
    // The second half mirrors the first, run backwards.
    expectNear(path.outline[15 + i], {-path.outline[15 - i].x, path.outline[15 - i].y}, 1e-6f);
  }
  EXPECT_EQ(path.outline.front(), (tk::Vec2{0, 0}));
  EXPECT_EQ(path.outline[15], (tk::Vec2{0, f}));
  EXPECT_EQ(path.outline.back(), (tk::Vec2{0, 0}));
}

// When open, f = 1 and the base turn is 90°, so the petal's local (0, 1) lies 250 left of the
// centre; at bloom 0 the turn is 0 and (0, 1) lies 250 below it.
TEST(FlowerDraw, OpenFlowerPointsLeftClosedFlowerPointsDown) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  drawn(*app, rc);
  expectNear(onScreen(rc.recorder.ofKind(Primitive::Path).front(), 0, 1), {512 - 250, 384});
  app->bloom = 0;
  drawn(*app, rc);
  const Primitive first = rc.recorder.ofKind(Primitive::Path).front();
  expectNear(onScreen(first, 0, 1), {512, 384 + 250});
  // f = 0 also collapses the petal, so the flattened tip lands on the origin.
  EXPECT_EQ(first.path.outline[15], (tk::Vec2{0, 0})) << "the tip sits at the centre";
}

TEST(FlowerDraw, StamensAndPistilGrowWithTheOpening) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  app->bloom = 0.5f;
  const float f = sinf(ofDegToRad(45.f));
  drawn(*app, rc);
  const auto rects = rc.recorder.ofKind(Primitive::Rect);
  const auto circles = rc.recorder.ofKind(Primitive::Circle);
  ASSERT_EQ(rects.size(), 4u);
  ASSERT_EQ(circles.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The stem is 0.02 wide and centred on the axis, with height stamenDistance·f; the head circle
    // sits at that height with w equal to stamenSize·f.
    EXPECT_EQ(rects[i].x, -0.01f);
    EXPECT_EQ(rects[i].y, 0.f);
    EXPECT_EQ(rects[i].w, 0.02f);
    EXPECT_EQ(rects[i].h, 0.6f * f);
    EXPECT_EQ(rects[i].paint.color, ofColor(10, 20, 30, 255));
    EXPECT_EQ(circles[i].y, 0.6f * f);
    EXPECT_EQ(circles[i].w, 0.05f * f);
    EXPECT_EQ(circles[i].resolution, 20);
    // Not turned by the layers: only the opening turn and the stamen's own step.
    const Expected e{512, 384, 250, 90 * f + i * 90.0};
    expectNear(onScreen(rects[i], 0, 1), e.map(0, 1));
  }
  const Primitive& pistil = circles.back();
  // The pistil's w is pistilSize·f, and its centre maps onto the window centre.
  EXPECT_EQ(pistil.w, 0.1f * f);
  EXPECT_EQ(pistil.paint.color, ofColor(200, 100, 50, 255));
  expectNear(onScreen(pistil, 0, 0), {512, 384});
}

// brightness lists the expected HSB brightness per layer, and its length also sets layerNum.
struct LayerColorCase {
  const char* name;
  ofColor petal;
  float colorDelta;
  std::vector<float> brightness;  // of layers 0, 1, 2, ...
  friend std::ostream& operator<<(std::ostream& out, const LayerColorCase& c) {
    return out << c.name << ": colorDelta " << c.colorDelta << " from " << c.petal;
  }
};

class LayerColors : public ::testing::TestWithParam<LayerColorCase> {};

TEST_P(LayerColors, StepTheBrightnessByColorDelta) {
  const auto& c = GetParam();
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  app->petalColor = c.petal;
  app->colorDelta = c.colorDelta;
  // With one petal and one copy, paths[i] is layer i.
  app->layerNum = static_cast<int>(c.brightness.size());
  app->petalNum = 1;
  app->petalSplitNum = 1;
  drawn(*app, rc);
  const auto paths = rc.recorder.ofKind(Primitive::Path);
  ASSERT_EQ(paths.size(), c.brightness.size());
  float h0, s0, v0;
  c.petal.getHsb(h0, s0, v0);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const ofColor& got = paths[i].paint.color;
    EXPECT_EQ(got.getBrightness(), c.brightness[i]) << "layer " << i;
    EXPECT_EQ(got.a, 255);
    // Hue and saturation are compared only where the colour has them: a grey start or a layer
    // driven to black carries no meaningful hue.
    if (s0 > 0 && c.brightness[i] > 0) {
      float h, s, v;
      got.getHsb(h, s, v);
      EXPECT_NEAR(h, h0, 3.f) << "layer " << i;
      EXPECT_NEAR(s, s0, 4.f) << "layer " << i;
    }
  }
  // Layer 0 keeps the petal colour exactly; the steps start at layer 1.
  EXPECT_EQ(paths[0].paint.color, c.petal);
}

// Brightness 200, so steps can run into both the 255 and the 0 limit.
const ofColor kBright200 = ofColor::fromHsb(160, 180, 200, 255);

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerColors,
    ::testing::Values(LayerColorCase{"up_10_5", kBright200, 10.5f, {200, 210, 220, 230, 240}},
                      LayerColorCase{"down_10_5", kBright200, -10.5f, {200, 189, 178, 167}},
                      LayerColorCase{"up_127", kBright200, 127, {200, 255, 255}},
                      LayerColorCase{"down_127", kBright200, -127, {200, 73, 0, 0}},
                      LayerColorCase{"from_black", ofColor(0, 0, 0, 255), 40.7f, {0, 40, 80, 120}}),
    [](const auto& info) { return std::string(info.param.name); });

// Starting from black, which has no hue, the later layers come out as equal greys: 0 + 40.7 → 40,
// then 80.
TEST(LayerColors, BlackPassesOnGreys) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  app->petalColor = ofColor(0, 0, 0, 255);
  app->colorDelta = 40.7f;
  app->layerNum = 3;
  app->petalNum = 1;
  app->petalSplitNum = 1;
  drawn(*app, rc);
  const auto paths = rc.recorder.ofKind(Primitive::Path);
  EXPECT_EQ(paths[1].paint.color, ofColor(40, 40, 40, 255));
  EXPECT_EQ(paths[2].paint.color, ofColor(80, 80, 80, 255));
}

TEST(FlowerDraw, EdgeCountsDrawWhatTheyShould) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  // With no layers and no stamens only the pistil circle remains; a single layer then gives 3
  // petals × 2 copies = 6 paths.
  app->layerNum = 0;
  app->stamenNum = 0;
  drawn(*app, rc);
  EXPECT_TRUE(rc.recorder.ofKind(Primitive::Path).empty());
  EXPECT_TRUE(rc.recorder.ofKind(Primitive::Rect).empty());
  EXPECT_EQ(rc.recorder.ofKind(Primitive::Circle).size(), 1u) << "the pistil only";

  app->layerNum = 1;
  drawn(*app, rc);
  EXPECT_EQ(rc.recorder.ofKind(Primitive::Path).size(), 6u);
}

TEST(FlowerDraw, LayerScaleZeroShrinksLaterLayersToThePoint) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  app->layerScale = 0;
  drawn(*app, rc);
  const auto paths = rc.recorder.ofKind(Primitive::Path);
  // Paths from index 6 on belong to layer 1, whose scale is 0.5·0 = 0, so every point of theirs
  // maps onto the centre.
  for (std::size_t i = 6; i < paths.size(); ++i) expectNear(onScreen(paths[i], 0, 1), {512, 384});
  EXPECT_EQ(rc.recorder.ofKind(Primitive::Rect).size(), 4u) << "stamens lie outside the layer group";
}

TEST(FlowerDraw, CentresOnAnOddSizedWindow) {
  // On a 1023 × 767 window the expected centre is (511, 383): half of each size, rounded down.
  testing_support::RecordingContext rc(1023, 767);
  auto app = makeFlower();
  drawn(*app, rc);
  expectNear(onScreen(rc.recorder.ofKind(Primitive::Circle).back(), 0, 0), {511, 383});
}

TEST(FlowerDraw, LeavesStackAndStyleAsDocumented) {
  testing_support::RecordingContext rc;
  auto app = makeFlower();
  app->layerNum = 10;
  drawn(*app, rc);
  // Even with 10 layers, draw must leave the matrix stack empty and the matrix at its default,
  // with the style at nonzero winding, fill on and the help text's colour.
  EXPECT_TRUE(rc.context().matrixStack.empty());
  EXPECT_EQ(rc.context().matrix, tk::Affine2D{});
  EXPECT_EQ(rc.context().style.polyMode, OF_POLY_WINDING_NONZERO);
  EXPECT_TRUE(rc.context().style.fill);
  EXPECT_EQ(rc.context().style.color, ofColor(30, 30, 30, 255));
}

}  // namespace
