// What setupGui builds for the 1024 x 768 window: the panel and its 29 rows, their sizes,
// places, ranges and first values, the samplers' first pick, the button canvas and its two
// buttons, the title font, the subscriptions, and the two warnings on the console.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"

namespace {

using namespace gui_testing;
using tk::Primitive;

using PanelLayout = AppTest;

// The back colour of the panel, the button canvas and every widget: black at half alpha.
const ofColor kTranslucentBlack(0, 0, 0, 127);

TEST_F(PanelLayout, PanelStandsOnTheRightFifthBelowTheTop) {
  start();
  ofxUIScrollableCanvas* panel = app->paramCanvas;
  // The x is 1024 × 0.8 = 819.2 and the width is 1024 / 5 = 204.8; the panel is 1400 pixels tall.
  EXPECT_EQ(panel->getRect(), ofRectangle(819.2f, 100, 204.8f, 1400));
  // The scroll area is the window's height of 768, with half of it, 384, below.
  EXPECT_EQ(panel->getScrollArea(), ofRectangle(0, 0, 0, 768));
  EXPECT_EQ(panel->getScrollAreaHalfSize(), ofVec2f(0, 384));
  EXPECT_EQ(panel->getColorBack(), kTranslucentBlack);
  EXPECT_TRUE(panel->getDrawBack());
  // The panel starts hidden, and the app's flag for it agrees.
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(app->panelVisible);
}

// The kinds of row the panel stacks.
enum class Row { Gap, Label, Line, Slider, Pad, Sampler };

struct ExpectedRow {
  Row kind;
  // Gaps and lines have no name to look up.
  const char* name;  // empty for gaps and lines
};

// The panel's rows from top to bottom: 14 pairs and one final gap, 29 in all.
const ExpectedRow kRows[] = {
    {Row::Gap, ""},          {Row::Label, "FLOWER"},
    {Row::Line, ""},         {Row::Slider, "SIZE"},
    {Row::Slider, "LAYER NUM"},  {Row::Slider, "LAYER SCALE"},
    {Row::Gap, ""},          {Row::Label, "PETAL"},
    {Row::Line, ""},         {Row::Slider, "PETAL NUM"},
    {Row::Slider, "PETAL SPLIT NUM"}, {Row::Slider, "PETAL SPLIT ANGLE"},
    {Row::Pad, "CENTRE CURVE"},  {Row::Pad, "RIM CURVE"},
    {Row::Sampler, "PETAL COLOR"}, {Row::Slider, "COLOR DELTA"},
    {Row::Gap, ""},          {Row::Label, "STAMEN"},
    {Row::Line, ""},         {Row::Slider, "STAMEN SIZE"},
    {Row::Slider, "STAMEN NUM"}, {Row::Slider, "STAMEN DISTANCE"},
    {Row::Sampler, "STAMEN COLOR"}, {Row::Gap, ""},
    {Row::Label, "PISTIL"},  {Row::Line, ""},
    {Row::Slider, "PISTIL SIZE"}, {Row::Sampler, "PISTIL COLOR"},
    {Row::Gap, ""},
};

TEST_F(PanelLayout, TwentyNineRowsOfTheirKindAndSize) {
  start();
  // getWidgets returns the rows in the order they were added, which kRows follows.
  const std::vector<ofxUIWidget*> rows = app->paramCanvas->getWidgets();
  ASSERT_EQ(rows.size(), std::size(kRows));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const ExpectedRow& want = kRows[i];
    ofxUIWidget* w = rows[i];
    const ofRectangle& r = w->getRect();
    switch (want.kind) {
      // Gaps and lines are both spacers. A gap is 0 pixels tall with 30 pixels of padding; a line
      // is 2 pixels tall with 4.
      case Row::Gap:
        ASSERT_NE(dynamic_cast<ofxUISpacer*>(w), nullptr);
        // 204.8 minus 8 pixels on each side.
        EXPECT_EQ(r.width, 188.8f);
        EXPECT_EQ(r.height, 0.0f);
        EXPECT_EQ(w->getPadding(), 30.0f);
        break;
      case Row::Line:
        ASSERT_NE(dynamic_cast<ofxUISpacer*>(w), nullptr);
        EXPECT_EQ(r.width, 188.8f);
        EXPECT_EQ(r.height, 2.0f);
        EXPECT_EQ(w->getPadding(), 4.0f);
        break;
      case Row::Label: {
        auto* label = dynamic_cast<ofxUILabel*>(w);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getName(), want.name);
        EXPECT_EQ(label->getLabel(), want.name);
        EXPECT_EQ(label->getSize(), gui::FontMedium);
        EXPECT_GT(r.height, 0.0f);
        break;
      }
      case Row::Slider:
        ASSERT_NE(dynamic_cast<ofxUISlider*>(w), nullptr);
        EXPECT_EQ(w->getName(), want.name);
        EXPECT_EQ(r.width, 188.8f);
        EXPECT_EQ(r.height, 15.0f);
        break;
      case Row::Pad:
        ASSERT_NE(dynamic_cast<ofxUI2DPad*>(w), nullptr);
        EXPECT_EQ(w->getName(), want.name);
        EXPECT_EQ(r.width, 188.8f);
        EXPECT_EQ(r.height, 94.4f);
        break;
      case Row::Sampler:
        ASSERT_NE(dynamic_cast<ofxUIImageSampler*>(w), nullptr);
        EXPECT_EQ(w->getName(), want.name);
        EXPECT_EQ(r.width, 188.8f);
        EXPECT_EQ(r.height, 94.4f);
        break;
    }
    // Labels, sliders, pads and samplers must also be reachable by name.
    if (want.kind != Row::Gap && want.kind != Row::Line) {
      EXPECT_EQ(app->paramCanvas->getWidget(want.name), w);
    }
  }
}

TEST_F(PanelLayout, RowsStackDownwardsEightPixelsApart) {
  start();
  const std::vector<ofxUIWidget*> rows = app->paramCanvas->getWidgets();
  // The first row starts at the panel's 8 pixels of padding.
  EXPECT_EQ(rows[0]->getRect().y, 8.0f);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->getRect().x, 8.0f) << "row " << i + 1;
    if (i > 0) {
      // Each row starts 8 pixels below the bottom of the previous row's padded rectangle.
      EXPECT_EQ(rows[i]->getRect().y, rows[i - 1]->getPaddingRect().getMaxY() + 8) << "row " << i + 1;
    }
  }
  // Row 1 is a gap at y 8, 0 tall with 30 padding, so it ends at 38; 38 + 8 = 46.
  EXPECT_EQ(app->paramCanvas->getWidget("FLOWER")->getRect().y, 46.0f);
  // On screen this is offset by the panel's y of 100: 100 + 46 = 146.
  EXPECT_EQ(app->paramCanvas->getWidget("FLOWER")->getScreenRect().y, 146.0f);
  // Every row fits in the panel's 1400 pixels.
  EXPECT_LT(rows.back()->getPaddingRect().getMaxY(), 1400.0f);
}

// A flower with values that show each slider's range and label.
void knownFlower(testApp& a) {
  a.flowerSize = 250;
  a.layerNum = 3;
  a.layerScale = 0.5f;
  a.petalNum = 5;
  a.petalSplitNum = 2;
  a.petalSplitAngle = 9;
  a.centreCurve = ofVec2f(0.25f, 0.8f);
  a.rimCurve = ofVec2f(0.5f, 0.1f);
  // Gives a normalised value of (−63.5 + 127) / 254 = 0.25.
  a.colorDelta = -63.5f;
  a.stamenSize = 0.05f;
  a.stamenNum = 4;
  a.stamenDistance = 0.45f;
  a.pistilSize = 0.25f;  // above the slider's 0.2
}

struct ExpectedSlider {
  const char* name;
  float min, max;
  float normalised;
  const char* label;
};

// The normalised values follow (value − min) / (max − min). LAYER NUM 3 gives 2/9, and PISTIL SIZE
// 0.25 is clamped to 1.
const ExpectedSlider kSliders[] = {
    {"SIZE", 100, 400, 0.5f, "SIZE: 250.00"},
    {"LAYER NUM", 1, 10, 2.0f / 9.0f, "LAYER NUM: 3.00"},
    {"LAYER SCALE", 0, 1, 0.5f, "LAYER SCALE: 0.50"},
    {"PETAL NUM", 1, 20, 4.0f / 19.0f, "PETAL NUM: 5.00"},
    {"PETAL SPLIT NUM", 1, 10, 1.0f / 9.0f, "PETAL SPLIT NUM: 2.00"},
    {"PETAL SPLIT ANGLE", 0, 45, 0.2f, "PETAL SPLIT ANGLE: 9.00"},
    {"COLOR DELTA", -127, 127, 0.25f, "COLOR DELTA: -63.50"},
    {"STAMEN SIZE", 0, 0.2f, 0.25f, "STAMEN SIZE: 0.05"},
    {"STAMEN NUM", 0, 20, 0.2f, "STAMEN NUM: 4.00"},
    {"STAMEN DISTANCE", 0, 0.9f, 0.5f, "STAMEN DISTANCE: 0.45"},
    {"PISTIL SIZE", 0, 0.2f, 1.0f, "PISTIL SIZE: 0.20"},
};

TEST_F(PanelLayout, SlidersStartAtTheFlowersValuesWithinTheirRanges) {
  startWith(knownFlower);
  for (const ExpectedSlider& want : kSliders) {
    SCOPED_TRACE(want.name);
    auto* s = panelWidget<ofxUISlider>(want.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getMin(), want.min);
    EXPECT_EQ(s->getMax(), want.max);
    // EXPECT_FLOAT_EQ, since values such as 2/9 come from a division.
    EXPECT_FLOAT_EQ(s->getNormalizedValue(), want.normalised);
    EXPECT_EQ(s->getLabelWidget()->getLabel(), want.label);
    // Each slider's label widget is named after the slider plus " LABEL".
    EXPECT_EQ(s->getLabelWidget()->getName(), std::string(want.name) + " LABEL");
  }
  // The slider shows 0.2, but the app's value stays 0.25.
  EXPECT_EQ(app->pistilSize, 0.25f);  // the parameter keeps its value
}

TEST_F(PanelLayout, PadsStartAtTheCurvePoints) {
  startWith(knownFlower);
  auto* centre = panelWidget<ofxUI2DPad>("CENTRE CURVE");
  auto* rim = panelWidget<ofxUI2DPad>("RIM CURVE");
  ASSERT_NE(centre, nullptr);
  ASSERT_NE(rim, nullptr);
  EXPECT_EQ(centre->getValue(), ofVec3f(0.25f, 0.8f, 0));
  EXPECT_EQ(rim->getValue(), ofVec3f(0.5f, 0.1f, 0));
  for (auto* pad : {centre, rim}) {
    // Both pads span 0 to 1 in x and in y.
    EXPECT_EQ(pad->getRangeX(), ofVec3f(0, 1, 0));
    EXPECT_EQ(pad->getRangeY(), ofVec3f(0, 1, 0));
  }
  // The label shows x then y, each with two decimals.
  EXPECT_EQ(centre->getLabelWidget()->getLabel(), "CENTRE CURVE: 0.25, 0.80");
  EXPECT_EQ(rim->getLabelWidget()->getLabel(), "RIM CURVE: 0.50, 0.10");
}

TEST_F(PanelLayout, SamplersFirstPickTheMiddleInWholePixels) {
  start();
  const ofImage& image = *app->colorPickerImage;
  ASSERT_TRUE(image.isAllocated());
  for (const char* name : {"PETAL COLOR", "STAMEN COLOR", "PISTIL COLOR"}) {
    SCOPED_TRACE(name);
    auto* s = panelWidget<ofxUIImageSampler>(name);
    ASSERT_NE(s, nullptr);
    // 94 and 47 are the whole pixels below half of 188.8 and 94.4, so the first pick lies just
    // left of and above the exact middle.
    EXPECT_EQ(s->getValue(), ofPoint(94 / 188.8f, 47 / 94.4f, 0));
    // The pick's fraction scaled to the image's last pixel index and truncated to an int.
    const ofColor middle = image.getColor(static_cast<int>(94 / 188.8f * (image.getWidth() - 1)),
                                          static_cast<int>(47 / 94.4f * (image.getHeight() - 1)));
    EXPECT_EQ(s->getColor(), middle);
  }
}

TEST_F(PanelLayout, EveryWidgetTakesThePanelsBackColour) {
  start();
  for (ofxUIWidget* w : app->paramCanvas->getWidgets()) {
    EXPECT_EQ(w->getColorBack(), kTranslucentBlack) << w->getName();
    // Every widget also gets a white fill at an alpha of 200.
    EXPECT_EQ(w->getColorFill(), ofColor(255, 255, 255, 200)) << w->getName();
  }
}

TEST_F(PanelLayout, ButtonsOverTheWholeWindow) {
  start();
  ofxUICanvas* canvas = app->buttonCanvas;
  EXPECT_EQ(canvas->getRect(), ofRectangle(0, 0, 1024, 768));
  // The button canvas covers the whole window but draws no back, so the flower stays visible.
  EXPECT_FALSE(canvas->getDrawBack());
  EXPECT_EQ(canvas->getColorBack(), kTranslucentBlack);
  EXPECT_TRUE(canvas->isVisible());
  ASSERT_EQ(canvas->getWidgets().size(), 2u);
  const struct {
    const char* name;
    float x;
  } kButtons[] = {{"GENERATE", 20}, {"EXPORT", 190}};
  for (const auto& want : kButtons) {
    SCOPED_TRACE(want.name);
    ofxUILabelButton* b = button(want.name);
    ASSERT_NE(b, nullptr);
    const ofRectangle& r = b->getRect();
    EXPECT_EQ(r.x, want.x);
    EXPECT_EQ(r.y, 70.0f);
    EXPECT_EQ(r.width, 150.0f);
    EXPECT_FALSE(b->getValue());
    EXPECT_EQ(b->getColorBack(), kTranslucentBlack);
    // Twice the padding and the label's padded height; the label centred, whole.
    ofxUILabel* label = b->getLabelWidget();
    EXPECT_EQ(label->getLabel(), want.name);
    EXPECT_GT(label->getRect().height, 0.0f);
    EXPECT_EQ(r.height, 4 + 4 + label->getRect().height + 4 + 4);
    // The label's centre sits at 75, half of the button's 150 width.
    EXPECT_FLOAT_EQ(label->getRect().x + label->getRect().width / 2, 75.0f);
    EXPECT_FLOAT_EQ(label->getRect().y + label->getRect().height / 2, r.height / 2);
  }
}

TEST_F(PanelLayout, ButtonLabelTooWideLosesCharactersFromItsEnd) {
  start();
  // A 60-pixel button is too narrow for "GENERATE" at the medium font.
  ofxUILabelButton* narrow = new ofxUILabelButton(0, 0, 60, false, "GENERATE", gui::FontMedium);
  app->buttonCanvas->addWidget(narrow);
  const std::string shown = narrow->getLabelWidget()->getLabel();
  EXPECT_LT(shown.size(), std::string("GENERATE").size());
  // rfind at position 0 returns 0 only if "GENERATE" begins with the shown text, so characters are
  // lost only from the end.
  EXPECT_EQ(std::string("GENERATE").rfind(shown, 0), 0u);
  // The shown label plus 4 pixels of padding on each side still fits the 60 pixels.
  EXPECT_LE(narrow->getLabelWidget()->getRect().width + 8, 60.0f);
}

TEST_F(PanelLayout, TitleFontIsLoadedAt25Points) {
  start();
  EXPECT_TRUE(app->titleFont.isLoaded());
  EXPECT_EQ(app->titleFont.getSize(), 25);
}

TEST_F(PanelLayout, TitleInThePetalColourThenButtonsOverTheFlower) {
  start();
  ofNotifyDraw();
  const auto& drawn = rc.recorder.primitives;
  // Looks for the drawn title text anywhere in the recorded frame.
  auto title = std::find_if(drawn.begin(), drawn.end(), [](const Primitive& p) { return p.text == "Orvanta"; });
  ASSERT_NE(title, drawn.end());
  EXPECT_EQ(title->paint.color, app->petalColor);
  auto face = std::find_if(drawn.begin(), drawn.end(), [](const Primitive& p) {
    return p.kind == Primitive::Rect && p.x == 20 && p.y == 70 && p.w == 150;
  });
  ASSERT_NE(face, drawn.end());
  EXPECT_EQ(face->paint.color, kTranslucentBlack);
  // Iterator order is drawing order, so the GENERATE button's face is drawn after the title, over
  // it.
  EXPECT_TRUE(face > title);
  auto generate = std::find_if(drawn.begin(), drawn.end(), [](const Primitive& p) { return p.text == "GENERATE"; });
  EXPECT_NE(generate, drawn.end());
}

// eventGui is the one listener of each canvas's GUI event: taking it away once leaves none.
TEST_F(PanelLayout, EventGuiSubscribedOnceToEachCanvas) {
  start();
  // paramCanvas is a scrollable canvas, so it is cast to ofxUICanvas so that both canvases fit in
  // one initializer list.
  for (ofxUICanvas* canvas : {app->buttonCanvas, static_cast<ofxUICanvas*>(app->paramCanvas)}) {
    EXPECT_FALSE(canvas->newGUIEvent.empty());
    // If eventGui were subscribed twice, one removal would leave the event non-empty.
    ofRemoveListener(canvas->newGUIEvent, app.get(), &testApp::eventGui);
    EXPECT_TRUE(canvas->newGUIEvent.empty());
  }
}

TEST_F(PanelLayout, ConsoleShowsTwoButtonWarningsAndNothingElse) {
  tk::setLogSink({});  // the console itself
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // All console output from start() lands in the two captures.
  start();
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::string line =
      "[warning] OFXUILABELBUTTON: DON'T USE THIS CONSTRUCTOR. THIS WILL BE REMOVED ON FUTURE RELEASES.\n";
  // Exactly that warning line twice on standard output, and nothing else.
  EXPECT_EQ(out, line + line);
  EXPECT_EQ(err, "");
}

}  // namespace
