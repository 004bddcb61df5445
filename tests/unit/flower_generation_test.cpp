// A new flower: 24 draws in a fixed order, integer parts for the counts, opaque colours, and
// the opening counted in frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "testApp.h"

namespace {

// The same seed replayed draw by draw, independently of the application's code.
class Replay {
public:
  // Seeds the C library generator so the std::rand calls below replay the same sequence
  // generateFlower sees after an equal srand.
  explicit Replay(unsigned seed) { std::srand(seed); }
  float draw(float lo, float hi) {
    // lo + (hi − lo)·rand / 2³¹, with the product taken in float and the sum in double, so the
    // result matches the application's value bit for bit; for rand = 2³⁰, draw(200, 300) gives
    // 250.
    const float product = (hi - lo) * static_cast<float>(std::rand());
    return static_cast<float>(static_cast<double>(lo) + static_cast<double>(product) / 2147483648.0);
  }
  ofColor color() {
    // Three draws per colour: hue over 0..255, then saturation and brightness over 127..255, with
    // alpha always 255.
    const float h = draw(0, 255), s = draw(127, 255), b = draw(127, 255);
    return ofColor::fromHsb(h, s, b, 255);
  }
};

TEST(GenerateFlower, MakesItsDrawsInOrder) {
  for (unsigned seed : {1u, 42u, 2026u}) {
    Replay r(seed);
    const float flowerSize = r.draw(200, 300);
    // Counts are truncated, so draw(1, 5) gives 1 to 4; for example, 4.9 becomes 4.
    const int layerNum = static_cast<int>(r.draw(1, 5));
    const float layerScale = r.draw(0.3f, 0.9f);
    const float colorDelta = r.draw(-30, 30);
    const int petalNum = static_cast<int>(r.draw(3, 8));
    const int petalSplitNum = static_cast<int>(r.draw(1, 3));
    const float petalSplitAngle = r.draw(0, 10);
    const float cx = r.draw(0, 1), cy = r.draw(0, 1), rx = r.draw(0, 1), ry = r.draw(0, 1);
    const ofColor petalColor = r.color();
    const int stamenNum = static_cast<int>(r.draw(3, 8));
    const float stamenSize = r.draw(0, 0.1f);
    const float stamenDistance = r.draw(0, 0.9f);
    const ofColor stamenColor = r.color();
    const float pistilSize = r.draw(0, 0.3f);
    const ofColor pistilColor = r.color();
    // The 25th value of the sequence; it must be the next one after generateFlower, which proves
    // exactly 24 draws were taken.
    const int next = std::rand();

    auto app = std::make_unique<testApp>();
    // Set to 0.5 beforehand so the test shows generateFlower resets the opening to 0.
    app->bloom = 0.5f;
    // Re-seeded so the app draws the very sequence that the replay above consumed.
    std::srand(seed);
    app->generateFlower();
    SCOPED_TRACE(seed);
    EXPECT_EQ(app->flowerSize, flowerSize);
    EXPECT_EQ(app->bloom, 0.f);
    EXPECT_EQ(app->layerNum, layerNum);
    EXPECT_EQ(app->layerScale, layerScale);
    EXPECT_EQ(app->colorDelta, colorDelta);
    EXPECT_EQ(app->petalNum, petalNum);
    EXPECT_EQ(app->petalSplitNum, petalSplitNum);
    EXPECT_EQ(app->petalSplitAngle, petalSplitAngle);
    EXPECT_EQ(app->centreCurve, ofVec2f(cx, cy));
    EXPECT_EQ(app->rimCurve, ofVec2f(rx, ry));
    EXPECT_EQ(app->petalColor, petalColor);
    EXPECT_EQ(app->stamenNum, stamenNum);
    EXPECT_EQ(app->stamenSize, stamenSize);
    EXPECT_EQ(app->stamenDistance, stamenDistance);
    EXPECT_EQ(app->stamenColor, stamenColor);
    EXPECT_EQ(app->pistilSize, pistilSize);
    EXPECT_EQ(app->pistilColor, pistilColor);
    EXPECT_EQ(std::rand(), next) << "exactly 24 draws";
  }
}

TEST(GenerateFlower, KeepsEveryParameterInItsRange) {
  std::srand(5);
  auto app = std::make_unique<testApp>();
  // Indexed by the count itself, so layerSeen[0] and petalSeen[0..2] stay unused.
  int layerSeen[5] = {}, petalSeen[8] = {};
  for (int i = 0; i < 2000; ++i) {
    app->generateFlower();
    ASSERT_GE(app->layerNum, 1);
    ASSERT_LE(app->layerNum, 4);
    ASSERT_GE(app->petalNum, 3);
    ASSERT_LE(app->petalNum, 7);
    ASSERT_GE(app->petalSplitNum, 1);
    ASSERT_LE(app->petalSplitNum, 2);
    ASSERT_GE(app->stamenNum, 3);
    ASSERT_LE(app->stamenNum, 7);
    ASSERT_GE(app->flowerSize, 200.f);
    ASSERT_LE(app->flowerSize, 300.f);
    ASSERT_LE(app->pistilSize, 0.3f);
    for (const ofColor& c : {app->petalColor, app->stamenColor, app->pistilColor}) {
      ASSERT_EQ(c.a, 255);
      // Brightness is drawn from 127..255, so no generated colour falls below 127.
      ASSERT_GE(c.getBrightness(), 127.f);
    }
    layerSeen[app->layerNum]++;
    petalSeen[app->petalNum]++;
  }
  // 2000 flowers over 4 layer counts average 500 each, and over 5 petal counts 400 each; the
  // thresholds of 350 and 280 leave room for chance.
  for (int n = 1; n <= 4; ++n) EXPECT_GT(layerSeen[n], 350) << "layerNum " << n << " about a quarter of the time";
  for (int n = 3; n <= 7; ++n) EXPECT_GT(petalSeen[n], 280) << "petalNum " << n << " about a fifth of the time";
}

TEST(Bloom, OpensOverAHundredFramesAndStaysOpen) {
  auto app = std::make_unique<testApp>();
  app->bloom = 0;
  app->update();
  // The first update moves the opening from 0 to 0.01; after 100 updates the float sum sits just
  // under 1.
  EXPECT_EQ(app->bloom, 0.01f);
  for (int i = 1; i < 100; ++i) app->update();
  EXPECT_LT(app->bloom, 1.f);
  EXPECT_GT(app->bloom, 1.f - 1e-6f);
  EXPECT_EQ(sinf(ofDegToRad(app->bloom * 90)), 1.f) << "looks fully open after the 100th update";
  // The 101st update brings bloom to exactly 1, and further updates leave it there.
  app->update();
  EXPECT_EQ(app->bloom, 1.f);
  for (int i = 0; i < 10; ++i) app->update();
  EXPECT_EQ(app->bloom, 1.f);
}

TEST(Bloom, GenerateRestartsTheOpening) {
  auto app = std::make_unique<testApp>();
  for (int i = 0; i < 50; ++i) app->update();
  app->generateFlower();
  EXPECT_EQ(app->bloom, 0.f);
}

TEST(TestApp, StartsZeroedWithWhiteColours) {
  auto app = std::make_unique<testApp>();
  EXPECT_EQ(app->flowerSize, 0.f);
  EXPECT_EQ(app->layerNum, 0);
  EXPECT_EQ(app->centreCurve, ofVec2f(0, 0));
  EXPECT_EQ(app->petalColor, ofColor(255, 255, 255, 255));
  EXPECT_EQ(app->pistilColor, ofColor(255, 255, 255, 255));
  EXPECT_EQ(app->paramCanvas, nullptr);
  EXPECT_EQ(app->colorPickerImage, nullptr);
  EXPECT_FALSE(app->exportRequested || app->mouseDown || app->panelVisible);
  EXPECT_FALSE(app->titleFont.isLoaded());
  EXPECT_EQ(app->mouseX, 0);
}

}  // namespace
