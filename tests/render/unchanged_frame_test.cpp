// Frames that repeat the one on the screen are not painted; every other frame is, exactly as a
// freshly painted frame gives it. A change in any single thing a frame draws (the window size,
// the background, a texture's version, a transform, a paint, a point) is painted in its own
// frame. The back buffer is read without swapping, so after a frame that was not painted it
// still holds the last painted picture: what the window shows.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/of_app_runner.h"
#include "core/of_base_app.h"
#include "core/of_context.h"
#include "core/texture_ids.h"
#include "gl_window.h"
#include "graphics/of_graphics.h"
#include "renderers/gl_renderer.h"

namespace {

using testing_support::Pixels;
using testing_support::glWindowRenderer;
using testing_support::renderFrame;

// Everything the scene draws, each knob feeding one part of the comparison.
struct Knobs {
  int width = 1024, height = 768;
  ofColor background{255, 255, 255, 255};
  ofColor fillColor{200, 30, 30, 255};
  float shift = 0;  // of the star's transform, in pixels
  ofPolyWindingMode winding = OF_POLY_WINDING_NONZERO;
  float secondCopyTip = 60;  // the second petal's outline; the first is always 60
  float lineWidth = 1;
  int circleResolution = 20;
  std::string text = "ORVANTA";
  std::uint64_t textureVersion = 1;
  ofColor texel{0, 0, 255, 255};  // the texture's one pixel in the current version
  float dotX = 700;               // a one-pixel rectangle
};

class Scene : public ofBaseApp {
public:
  Knobs k;
  std::function<void()> after;  // drawn last, when set

  Scene() : textureId_(tk::newTextureId()) {}

  void draw() override {
    ofFill();
    ofSetPolyMode(k.winding);
    ofSetColor(k.fillColor);
    ofPushMatrix();
    ofTranslate(k.shift, 0, 0);
    star(300, 300, 120);
    ofPopMatrix();
    petal(150, 600, 60);
    petal(250, 600, k.secondCopyTip);
    ofSetCircleResolution(k.circleResolution);
    ofCircle(500, 600, 50);
    ofSetCircleResolution(20);
    ofSetColor(0);
    ofRect(k.dotX, 700, 1, 1);
    ofNoFill();
    ofSetLineWidth(k.lineWidth);
    ofRect(600, 100, 200, 100);
    ofSetLineWidth(1);
    ofFill();
    ofDrawBitmapString(k.text, 620, 250);
    texel_ = {k.texel.r, k.texel.g, k.texel.b, k.texel.a};
    tk::TextureSource t;
    t.id = textureId_;
    t.version = k.textureVersion;
    t.width = t.height = 1;
    t.channels = 4;
    t.pixels = texel_.data();
    t.linearFiltering = false;
    ofSetColor(255);
    tk::context().renderer->drawTexturedQuads(t, {{850, 600, 950, 700, 0, 0, 1, 1}}, tk::context().matrix,
                                              ofColor(255, 255, 255, 255), "texel");
    if (after) after();
  }

private:
  static void star(float cx, float cy, float r) {
    ofBeginShape();
    for (int i = 0; i <= 5; ++i) {
      const double a = (-90 + i * 144) * 3.14159265358979323846 / 180.0;
      ofVertex(cx + r * static_cast<float>(std::cos(a)), cy + r * static_cast<float>(std::sin(a)));
    }
    ofEndShape(false);
  }
  // Two copies drawn one after the other share their outline unless the tips differ.
  static void petal(float x, float y, float tip) {
    ofPushMatrix();
    ofTranslate(x, y, 0);
    ofBeginShape();
    ofVertex(0, 0);
    ofBezierVertex(40, -20, 30, -tip, 0, -tip);
    ofBezierVertex(-30, -tip, -40, -20, 0, 0);
    ofEndShape(false);
    ofPopMatrix();
  }
  std::uint64_t textureId_;
  std::vector<unsigned char> texel_;
};

class UnchangedFrames : public ::testing::Test {
protected:
  UnchangedFrames() : gl(glWindowRenderer()) {}
  ~UnchangedFrames() override {
    tk::setApp(nullptr);
    tk::context().width = 1024, tk::context().height = 768;
    gl.setPictureReuseEnabled(true);
  }

  // One frame of the scene as the loop runs it.
  Pixels frame(const Scene& s) {
    tk::context().width = s.k.width, tk::context().height = s.k.height;
    ofBackground(s.k.background);
    tk::setApp(const_cast<Scene*>(&s));
    return renderFrame();
  }
  // The same frame painted from scratch, without the copy of a stored picture.
  Pixels painted(const Scene& s) {
    gl.setPictureReuseEnabled(false);
    gl.repaintNextFrame();
    Pixels px = frame(s);
    gl.setPictureReuseEnabled(true);
    return px;
  }

  tk::GlRenderer& gl;
};

TEST_F(UnchangedFrames, ARepeatedFrameIsNotPaintedAndTheWindowKeepsItsPicture) {
  Scene s;
  const Pixels first = frame(s);
  EXPECT_TRUE(gl.framePainted());
  // Paint over the back buffer behind the renderer's back: a frame that is not painted leaves it.
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const Pixels again = frame(s);
  EXPECT_FALSE(gl.framePainted());
  EXPECT_EQ(again.at(10, 10), ofColor(0, 255, 0, 255));
  EXPECT_EQ(first.at(10, 10), ofColor(255, 255, 255, 255));
}

TEST_F(UnchangedFrames, AnExposePaintsTheRepeatedFrameAgain) {
  Scene s;
  const Pixels first = frame(s);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);  // the window's picture lost
  gl.repaintNextFrame();
  const Pixels exposed = frame(s);
  EXPECT_TRUE(gl.framePainted());
  EXPECT_TRUE(exposed.rgba == first.rgba);
  frame(s);
  EXPECT_FALSE(gl.framePainted()) << "only the frame after the expose";
}

TEST_F(UnchangedFrames, AOnePixelChangeIsPaintedInItsOwnFrame) {
  Scene s;
  frame(s);
  frame(s);
  ASSERT_FALSE(gl.framePainted());
  s.k.dotX = 701;
  const Pixels moved = frame(s);
  EXPECT_TRUE(gl.framePainted());
  EXPECT_EQ(moved.at(701, 700), ofColor(0, 0, 0, 255));
  EXPECT_EQ(moved.at(700, 700), ofColor(255, 255, 255, 255));
}

TEST_F(UnchangedFrames, AFrameThatDrawsNothingIsNotPainted) {
  Scene s;
  frame(s);
  class Nothing : public ofBaseApp {
  } nothing;
  ofSetBackgroundAuto(false);
  tk::setApp(&nothing);
  renderFrame();
  ofSetBackgroundAuto(true);
  EXPECT_FALSE(gl.framePainted());
}

// Without a clear a frame paints over what the buffer holds, so a repeat is not the same picture.
TEST_F(UnchangedFrames, FramesWithoutAClearAreAlwaysPainted) {
  Scene s;
  frame(s);
  ofSetBackgroundAuto(false);
  Scene veil;
  veil.after = [] {
    ofSetColor(0, 0, 0, 100);
    ofRect(0, 0, 50, 50);
  };
  const Pixels once = frame(veil);
  const Pixels twice = frame(veil);
  ofSetBackgroundAuto(true);
  EXPECT_TRUE(gl.framePainted());
  EXPECT_LT(twice.at(20, 20).r, once.at(20, 20).r);
}

struct Change {
  const char* name;
  std::function<void(Knobs&)> apply;
};

class OneChange : public UnchangedFrames, public ::testing::WithParamInterface<Change> {};

TEST_P(OneChange, IsPaintedExactlyAsAFreshFrame) {
  Scene s;
  frame(s);
  const Pixels before = frame(s);
  ASSERT_FALSE(gl.framePainted());
  GetParam().apply(s.k);
  const Pixels changed = frame(s);
  EXPECT_TRUE(gl.framePainted());
  const Pixels reference = painted(s);
  ASSERT_FALSE(reference.rgba == before.rgba) << "the change shows";
  EXPECT_TRUE(changed.rgba == reference.rgba);
}

INSTANTIATE_TEST_SUITE_P(
    EachPartOfTheFrame, OneChange,
    ::testing::Values(
        Change{"WindowSize", [](Knobs& k) { k.width = 1000, k.height = 700; }},
        Change{"Background", [](Knobs& k) { k.background = ofColor(255, 255, 254, 255); }},
        Change{"TextureVersion", [](Knobs& k) { k.textureVersion = 2, k.texel = ofColor(255, 0, 255, 255); }},
        Change{"Transform", [](Knobs& k) { k.shift = 1; }},
        Change{"PaintColour", [](Knobs& k) { k.fillColor.g += 1; }},
        Change{"FillRule", [](Knobs& k) { k.winding = OF_POLY_WINDING_ODD; }},
        Change{"LineWidth", [](Knobs& k) { k.lineWidth = 3; }},
        Change{"OutlineOfARepeatedShape", [](Knobs& k) { k.secondCopyTip = 61; }},
        Change{"CircleResolution", [](Knobs& k) { k.circleResolution = 21; }},
        Change{"BitmapText", [](Knobs& k) { k.text = "ORVANTB"; }},
        Change{"RectanglePosition", [](Knobs& k) { k.dotX = 699; }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(UnchangedFrames, ATextureDrawnInTwoVersionsInOneFrameShowsBoth) {
  std::vector<unsigned char> red{255, 0, 0, 255}, green{0, 255, 0, 255};
  Scene s;
  s.after = [&] {
    tk::TextureSource t;
    t.id = tk::newTextureId();
    t.width = t.height = 1;
    t.channels = 4;
    t.linearFiltering = false;
    t.version = 1;
    t.pixels = red.data();
    const ofColor white(255, 255, 255, 255);
    tk::context().renderer->drawTexturedQuads(t, {{0, 0, 20, 20, 0, 0, 1, 1}}, tk::context().matrix, white, "");
    t.version = 2;
    t.pixels = green.data();
    tk::context().renderer->drawTexturedQuads(t, {{30, 0, 50, 20, 0, 0, 1, 1}}, tk::context().matrix, white, "");
  };
  const Pixels px = frame(s);
  EXPECT_EQ(px.at(10, 10), ofColor(255, 0, 0, 255));
  EXPECT_EQ(px.at(40, 10), ofColor(0, 255, 0, 255));
}

}  // namespace
