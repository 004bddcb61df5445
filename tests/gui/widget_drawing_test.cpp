// What each widget hands to the drawing API: its face in the back colour, its value in the
// fill colour, its text inside its label's rectangle; recorded, not painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui_fixture.h"

namespace {

using namespace gui_testing;
using tk::Primitive;

// The back colour the fixture gives the canvas; the tests expect each widget's face in it, and the
// cross hair of the sampler and the held button's text too.
const ofColor kBack(0, 0, 0, 127);
// The fill colour the tests expect widgets to use though the fixture never sets it: value bars,
// pad marks, spacers, label text and the held button's face.
const ofColor kFill(255, 255, 255, 200);

// A canvas without a background of its own, so that only the widget's primitives show.
class WidgetDrawing : public GuiTest {
protected:
  // With the canvas's own background off, every recorded rectangle belongs to a widget, so the
  // tests can count rectangles exactly.
  WidgetDrawing() : canvas(0, 0, 800, 600) {
    canvas.setDrawBack(false);
    canvas.setColorBack(kBack);
  }
  // Clears the recorder so that only this frame is kept, then returns the primitives of one kind;
  // the other kinds stay in rc.recorder.primitives, where text() and later ofKind calls read them,
  // so call this before either.
  std::vector<Primitive> drawn(tk::Primitive::Kind kind) {
    rc.recorder.reset();
    ofNotifyDraw();
    return rc.recorder.ofKind(kind);
  }
  static ofRectangle rectOf(const Primitive& p) { return {p.x, p.y, p.w, p.h}; }
  // The box around every glyph of a text primitive, in screen pixels.
  static ofRectangle inkOf(const Primitive& p) {
    // Starts from an inverted box that the first corner replaces; a primitive with no quads leaves
    // it inverted, with a negative width and height.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const tk::TexturedQuad& q : p.quads) {
      // Both corners go through the primitive's transform and min/max take either one, so the box
      // holds whichever way the transform maps them.
      const tk::Vec2 a = p.transform.apply(q.x0, q.y0), b = p.transform.apply(q.x1, q.y1);
      x0 = std::min({x0, a.x, b.x}), y0 = std::min({y0, a.y, b.y});
      x1 = std::max({x1, a.x, b.x}), y1 = std::max({y1, a.y, b.y});
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // The first text primitive of the last drawn frame whose string is exactly the label, or null if
  // none was drawn.
  const Primitive* text(const std::string& label) {
    for (const Primitive& p : rc.recorder.primitives)
      if (p.kind == Primitive::TexturedQuads && p.text == label) return &p;
    return nullptr;
  }

  ofxUICanvas canvas;
};

// Value 2.5 in 0..10 is a quarter of the range, so the fill spans 0.25 * 200 = 50 pixels from the
// left end at x = 100, and the label shows the value with two decimals.
TEST_F(WidgetDrawing, SliderFillsFromItsLeftEndInProportion) {
  canvas.addWidget(new ofxUISlider("SLIDER", 0, 10, 2.5f, 200, 20, 100, 100));
  const auto rects = drawn(Primitive::Rect);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rectOf(rects[0]), ofRectangle(100, 100, 200, 20));
  EXPECT_EQ(rects[0].paint.color, kBack);
  EXPECT_EQ(rectOf(rects[1]), ofRectangle(100, 100, 50, 20));
  EXPECT_EQ(rects[1].paint.color, kFill);
  ASSERT_NE(text("SLIDER: 2.50"), nullptr);
  EXPECT_EQ(text("SLIDER: 2.50")->paint.color, kFill);
}

// Hovering at (150, 110) inside the slider adds a third rectangle, an unfilled outline of the
// face, and draws the value bar fully opaque.
TEST_F(WidgetDrawing, HoveredSliderIsLitAndOutlined) {
  canvas.addWidget(new ofxUISlider("SLIDER", 0, 10, 2.5f, 200, 20, 100, 100));
  send(moveTo(150, 110));
  const auto rects = drawn(Primitive::Rect);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[1].paint.color, ofColor(255, 255, 255, 255));
  EXPECT_EQ(rectOf(rects[2]), ofRectangle(100, 100, 200, 20));
  EXPECT_FALSE(rects[2].paint.fill);
}

// The glyph box must meet its label's screen rectangle within a pixel on all four sides, for a
// slider's own label and for a free-standing one alike.
TEST_F(WidgetDrawing, TextSitsInsideItsLabelsRectangle) {
  auto* slider = new ofxUISlider("CENTRE CURVE", 0, 1, 0.5f, 200, 20, 100, 100);
  canvas.addWidget(slider);
  auto* label = new ofxUILabel("FLOWER", gui::FontMedium);
  label->getRect().x = 400;
  label->getRect().y = 300;
  canvas.addWidget(label);
  drawn(Primitive::TexturedQuads);
  const struct {
    ofxUILabel* label;
    std::string text;
  } kLabels[] = {{slider->getLabelWidget(), "CENTRE CURVE: 0.50"}, {label, "FLOWER"}};
  for (const auto& l : kLabels) {
    SCOPED_TRACE(l.text);
    const Primitive* p = text(l.text);
    ASSERT_NE(p, nullptr);
    const ofRectangle ink = inkOf(*p), box = l.label->getScreenRect();
    // A zero-width box would let an empty label pass the checks below.
    EXPECT_GT(box.width, 0.0f);
    EXPECT_NEAR(ink.x, box.x, 1.0f);
    EXPECT_NEAR(ink.y, box.y, 1.0f);
    EXPECT_NEAR(ink.getMaxX(), box.getMaxX(), 1.0f);
    EXPECT_NEAR(ink.getMaxY(), box.getMaxY(), 1.0f);
  }
}

TEST_F(WidgetDrawing, PadMarksItsPointWithTwoLinesAndASquare) {
  canvas.addWidget(new ofxUI2DPad("PAD", {0, 1}, {0, 1}, {0.25f, 0.8f}, 200, 100, 100, 200));
  const auto lines = drawn(Primitive::Line);
  const auto rects = rc.recorder.ofKind(Primitive::Rect);
  ASSERT_EQ(lines.size(), 2u);
  // For a line, rectOf holds the two end points, not a position and size.
  EXPECT_EQ(rectOf(lines[0]), ofRectangle(150, 200, 150, 300));  // ends (150, 200) and (150, 300)
  EXPECT_EQ(rectOf(lines[1]), ofRectangle(100, 280, 300, 280));
  for (const Primitive& l : lines) EXPECT_EQ(l.paint.color, kFill);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rectOf(rects[0]), ofRectangle(100, 200, 200, 100));
  EXPECT_EQ(rects[0].paint.color, kBack);
  EXPECT_EQ(rectOf(rects[1]), ofRectangle(146, 276, 8, 8));
  EXPECT_EQ(rects[1].paint.color, kFill);
  EXPECT_NE(text("PAD: 0.25, 0.80"), nullptr);
}

// The press at (150, 475) lands a quarter across and three quarters down; the picture fills the
// whole rectangle with texture coordinates 0..1, and its path is the primitive's text.
TEST_F(WidgetDrawing, SamplerShowsThePictureACrossHairAndTheColourPicked) {
  ofImage image;
  image.loadImage("GUI/colorPickerImage.jpg");
  ASSERT_TRUE(image.isAllocated());
  auto* sampler = new ofxUIImageSampler(200, 100, &image, "SAMPLER");
  sampler->getRect().x = 100;
  sampler->getRect().y = 400;
  canvas.addWidget(sampler);
  send(press(150, 475));
  const auto quads = drawn(Primitive::TexturedQuads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].text, "GUI/colorPickerImage.jpg");
  ASSERT_EQ(quads[0].quads.size(), 1u);
  EXPECT_EQ(quads[0].quads[0], (tk::TexturedQuad{100, 400, 300, 500, 0, 0, 1, 1}));
  const auto lines = rc.recorder.ofKind(Primitive::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(rectOf(lines[0]), ofRectangle(150, 400, 150, 500));
  EXPECT_EQ(rectOf(lines[1]), ofRectangle(100, 475, 300, 475));
  // The cross hair is drawn in the back colour and the square in the colour picked, not the fill
  // colour.
  for (const Primitive& l : lines) EXPECT_EQ(l.paint.color, kBack);
  const auto rects = rc.recorder.ofKind(Primitive::Rect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rectOf(rects[0]), ofRectangle(146, 471, 8, 8));
  EXPECT_EQ(rects[0].paint.color, sampler->getColor());
  EXPECT_EQ(text("SAMPLER"), nullptr);  // no name shown
}

// A spacer records only one rectangle, in the fill colour, even though the canvas has a back
// colour.
TEST_F(WidgetDrawing, SpacerDrawsItsFillAndNoBack) {
  canvas.addWidget(new ofxUISpacer(10, 20, 188.8f, 2));
  const auto rects = drawn(Primitive::Rect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rectOf(rects[0]), ofRectangle(10, 20, 188.8f, 2));
  EXPECT_EQ(rects[0].paint.color, kFill);
}

// The press at (60, 80) falls inside the face whose height comes from the label; while held, a
// second rectangle fills the face and the text switches to the back colour.
TEST_F(WidgetDrawing, ButtonIsFilledOnlyWhileHeld) {
  auto* b = new ofxUILabelButton(20, 70, 150, false, "GENERATE", gui::FontMedium);
  canvas.addWidget(b);
  const ofRectangle face = b->getScreenRect();
  auto rects = drawn(Primitive::Rect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rectOf(rects[0]), face);
  EXPECT_EQ(rects[0].paint.color, kBack);
  EXPECT_EQ(text("GENERATE")->paint.color, kFill);

  send(press(60, 80));
  rects = drawn(Primitive::Rect);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rectOf(rects[1]), face);
  EXPECT_EQ(rects[1].paint.color, kFill);
  EXPECT_EQ(text("GENERATE")->paint.color, kBack);  // readable on the filled face
}

}  // namespace
