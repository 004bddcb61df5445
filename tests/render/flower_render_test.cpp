// Pixels of the window renderer: fill rules, the open flower's orientation, translucency, and
// the tessellation cache drawing exactly what tessellating every shape draws.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/of_app_runner.h"
#include "core/of_context.h"
#include "gl_renderer_switches.h"
#include "gl_window.h"
#include "ofMain.h"
#include "renderers/gl_renderer.h"
#include "testApp.h"

namespace {

using testing_support::Pixels;
using testing_support::renderApp;
using testing_support::renderScene;

const ofColor kWhite(255, 255, 255, 255);

// A five-pointed star drawn in one stroke: its middle is wound twice.
void drawStar(ofPolyWindingMode mode) {
  ofSetPolyMode(mode);
  ofFill();
  ofSetColor(200, 0, 0);
  ofBeginShape();
  for (int i = 0; i <= 5; ++i) {
    const double a = (-90 + i * 144) * 3.14159265358979323846 / 180.0;
    ofVertex(static_cast<float>(500 + 200 * std::cos(a)), static_cast<float>(400 + 200 * std::sin(a)));
  }
  ofEndShape(false);
}

TEST(FillRule, NonzeroFillsWhatTheOutlineWindsTwice) {
  const Pixels nonzero = renderScene([] { drawStar(OF_POLY_WINDING_NONZERO); });
  EXPECT_EQ(nonzero.at(500, 400), ofColor(200, 0, 0, 255));
  const Pixels odd = renderScene([] { drawStar(OF_POLY_WINDING_ODD); });
  EXPECT_EQ(odd.at(500, 400), kWhite);
  EXPECT_EQ(odd.at(500, 240), ofColor(200, 0, 0, 255)) << "a point of the star is wound once";
}

TEST(Translucency, BlendsOverWhatIsBelow) {
  const Pixels px = renderScene([] {
    ofSetColor(0, 0, 0, 127);
    ofRect(100, 100, 50, 50);
  });
  const ofColor c = px.at(120, 120);
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_EQ(px.at(90, 90), kWhite);
}

std::unique_ptr<testApp> flower(int layers, int petals, int copies) {
  auto app = std::make_unique<testApp>();
  app->flowerSize = 250;
  app->bloom = 1;
  app->layerNum = layers;
  app->layerScale = 0.6f;
  app->colorDelta = -20;
  app->petalNum = petals;
  app->petalSplitNum = copies;
  app->petalSplitAngle = 7;
  app->centreCurve = ofVec2f(0.9f, 0.2f);  // wide enough for the outline to cross itself
  app->rimCurve = ofVec2f(0.6f, 0.9f);
  app->petalColor = ofColor::fromHsb(200, 220, 230, 255);
  app->stamenNum = 5;
  app->stamenSize = 0.05f;
  app->stamenDistance = 0.5f;
  app->stamenColor = ofColor(250, 200, 0, 255);
  app->pistilSize = 0.1f;
  app->pistilColor = ofColor(120, 30, 30, 255);
  return app;
}

TEST(FlowerOnScreen, OpenPetalPointsLeft) {
  auto app = flower(1, 1, 1);
  app->stamenNum = 0;
  app->pistilSize = 0;
  const Pixels px = renderApp(*app);
  EXPECT_EQ(px.at(512 - 150, 384), app->petalColor);
  EXPECT_EQ(px.at(512 + 150, 384), kWhite);
  EXPECT_EQ(px.at(512, 384 + 150), kWhite);
  EXPECT_EQ(px.at(512, 384 - 150), kWhite);
}

TEST(FlowerOnScreen, CachedFillsMatchFreshTessellation) {
  for (auto shape : {std::array<int, 3>{4, 7, 2}, std::array<int, 3>{10, 20, 10}}) {
    auto app = flower(shape[0], shape[1], shape[2]);
    tk::GlRenderer& gl = testing_support::glWindowRenderer();
    testing_support::GlRendererSwitches::useTessellationCache(gl, false);
    const Pixels fresh = renderApp(*app);
    testing_support::GlRendererSwitches::useTessellationCache(gl, true);
    renderApp(*app);  // fills the cache
    const Pixels cached = renderApp(*app);
    EXPECT_TRUE(fresh.rgba == cached.rgba) << shape[0] << " layers";
    int coloured = 0;
    for (int y = 0; y < fresh.height; y += 8)
      for (int x = 0; x < fresh.width; x += 8) coloured += fresh.at(x, y) != kWhite;
    EXPECT_GT(coloured, 500) << "the flower covers a good part of the window";
  }
}

}  // namespace

namespace {

TEST(FlowerOnScreen, StillFramesAreCopiedExactlyAndChangesShowAtOnce) {
  auto app = flower(4, 7, 2);
  tk::GlRenderer& gl = testing_support::glWindowRenderer();
  gl.setPictureReuseEnabled(false);
  const Pixels painted = renderApp(*app);
  app->petalColor = ofColor(10, 200, 10, 255);
  const Pixels paintedGreen = renderApp(*app);
  app->petalColor = ofColor::fromHsb(200, 220, 230, 255);

  gl.setPictureReuseEnabled(true);
  const auto copiesBefore = gl.reusedPictures();
  for (int frame = 0; frame < 4; ++frame) {  // the third frame on is a copy
    const Pixels px = renderApp(*app);
    EXPECT_TRUE(px.rgba == painted.rgba) << "frame " << frame;
  }
  EXPECT_EQ(gl.reusedPictures() - copiesBefore, 2u);
  app->petalColor = ofColor(10, 200, 10, 255);
  EXPECT_TRUE(renderApp(*app).rgba == paintedGreen.rgba) << "a change is painted in its first frame";
  renderApp(*app);
  renderApp(*app);  // settled again
  tk::setApp(app.get());
  ofBackground(0, 0, 0, 255);
  const Pixels dark = testing_support::renderFrame();
  tk::setApp(nullptr);
  EXPECT_EQ(dark.at(5, 5), ofColor(0, 0, 0, 255)) << "a new background is no repeat";
}

}  // namespace
