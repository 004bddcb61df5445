// Pixels of the window renderer: fill rules, the open flower's orientation, translucency, the
// tessellation cache drawing exactly what tessellating every shape draws, and the copy of a
// still flower's picture matching the painted one.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <functional>
#include <string>
#include <memory>

#include "core/of_app_runner.h"
#include "core/of_base_app.h"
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
    // Every frame painted from scratch: neither left unpainted as a repeat nor copied.
    gl.setPictureReuseEnabled(false);
    auto paintedFrame = [&] {
      gl.repaintNextFrame();
      return renderApp(*app);
    };
    testing_support::GlRendererSwitches::useTessellationCache(gl, false);
    const Pixels fresh = paintedFrame();
    testing_support::GlRendererSwitches::useTessellationCache(gl, true);
    paintedFrame();  // fills the cache
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);  // nothing of the frame before may stay
    const Pixels cached = paintedFrame();
    gl.setPictureReuseEnabled(true);
    EXPECT_TRUE(fresh.rgba == cached.rgba) << shape[0] << " layers";
    int coloured = 0;
    for (int y = 0; y < fresh.height; y += 8)
      for (int x = 0; x < fresh.width; x += 8) coloured += fresh.at(x, y) != kWhite;
    EXPECT_GT(coloured, 500) << "the flower covers a good part of the window";
  }
}

}  // namespace

namespace {

// The flower with a translucent panel over it that the test moves.
class FlowerUnderPanel : public ofBaseApp {
public:
  explicit FlowerUnderPanel(testApp& flower) : flower_(flower) {}
  float panelY = 100;
  bool captureEnds = false;  // clear mid-frame after the flower, as the end of a PDF capture does
  void draw() override {
    flower_.draw();
    if (captureEnds) tk::context().renderer->clear(ofGetBackground());
    ofSetColor(0, 0, 0, 127);
    ofRect(700, panelY, 200, 300);
  }

private:
  testApp& flower_;
};

class StillFlower : public ::testing::Test {
protected:
  StillFlower() : gl(testing_support::glWindowRenderer()), flowerApp(flower(4, 7, 2)), app(*flowerApp) {}
  ~StillFlower() override {
    tk::setApp(nullptr);
    tk::context().width = 1024, tk::context().height = 768;
  }

  Pixels frame() {
    tk::setApp(&app);
    ofBackground(background);
    return testing_support::renderFrame();
  }
  // The same frame painted from scratch, without the copy of a stored picture.
  Pixels painted() {
    gl.setPictureReuseEnabled(false);
    gl.repaintNextFrame();
    Pixels px = frame();
    gl.setPictureReuseEnabled(true);
    return px;
  }
  // Moves the panel and checks the frame against the same frame painted from scratch.
  void movePanelAndCompare(const char* what) {
    app.panelY += 7;
    const Pixels px = frame();
    EXPECT_TRUE(gl.framePainted()) << what;
    EXPECT_TRUE(px.rgba == painted().rgba) << what;
  }

  tk::GlRenderer& gl;
  std::unique_ptr<testApp> flowerApp;
  FlowerUnderPanel app;
  ofColor background = kWhite;
};

TEST_F(StillFlower, UnderAMovingPanelItIsCopiedAndEqualsItsPaintedPicture) {
  frame();
  const auto copiesBefore = gl.reusedPictures();
  for (int i = 0; i < 4; ++i) movePanelAndCompare("panel moved");
  EXPECT_GE(gl.reusedPictures() - copiesBefore, 3u) << "the first move stores, the next ones copy";
  app.panelY += 7;
  const Pixels copied = frame();
  EXPECT_EQ(copied.at(512 - 150, 384), flowerApp->petalColor) << "inside the copied picture";
  EXPECT_EQ(copied.at(5, 5), kWhite);
}

struct FlowerChange {
  const char* name;
  std::function<void(testApp&, ofColor& background)> apply;
};

class StillFlowerChange : public StillFlower, public ::testing::WithParamInterface<FlowerChange> {};

// While its picture is being copied, one change to what the flower's opening paint holds.
TEST_P(StillFlowerChange, IsPaintedNotCopied) {
  for (int i = 0; i < 3; ++i) movePanelAndCompare("settling");
  const auto copiesBefore = gl.reusedPictures();
  movePanelAndCompare("still copied");
  ASSERT_EQ(gl.reusedPictures(), copiesBefore + 1);
  GetParam().apply(*flowerApp, background);
  movePanelAndCompare(GetParam().name);
  EXPECT_EQ(gl.reusedPictures(), copiesBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    OpeningPaint, StillFlowerChange,
    ::testing::Values(
        FlowerChange{"PetalColour", [](testApp& f, ofColor&) { f.petalColor.r += 1; }},
        FlowerChange{"Background", [](testApp&, ofColor& b) { b = ofColor(255, 255, 254, 255); }},
        FlowerChange{"FlowerSize", [](testApp& f, ofColor&) { f.flowerSize += 0.5f; }},
        // The centre stays where it is (integer halves), only the target's size differs.
        FlowerChange{"WindowSize", [](testApp&, ofColor&) { tk::context().width = 1025, tk::context().height = 769; }}),
    [](const ::testing::TestParamInfo<FlowerChange>& info) { return std::string(info.param.name); });

// The frame of an export ends its capture by clearing the window: it shows only what comes
// after, and the frame after it shows the flower again as painting gives it.
TEST_F(StillFlower, AClearInTheMiddleOfAFrameHidesTheFlowerForThatFrameOnly) {
  for (int i = 0; i < 3; ++i) movePanelAndCompare("settling");
  app.captureEnds = true;
  const Pixels exported = frame();
  EXPECT_EQ(exported.at(512 - 150, 384), kWhite);
  app.captureEnds = false;
  const Pixels next = frame();
  EXPECT_TRUE(gl.framePainted());
  EXPECT_EQ(next.at(512 - 150, 384), flowerApp->petalColor);
  EXPECT_TRUE(next.rgba == painted().rgba);
}

}  // namespace
