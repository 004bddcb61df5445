// Which input makes which widget raise its canvas's GUI event, and with which value: one
// canvas with a widget of every kind, input sent through the toolkit as the window sends it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui_fixture.h"

namespace {

using namespace gui_testing;

// Screen layout of the canvas (0, 0, 800 x 600) used by every case:
//   SLIDER  (100, 100) 200 x 20, range 0..10, value 5
//   PAD     (100, 200) 200 x 100, ranges 0..1, value (0.5, 0.5)
//   SAMPLER (100, 400) 200 x 100, on the picker picture
//   BUTTON  (400, 100) 150 wide, as high as its label makes it
//   LABEL   (600, 100) and a spacer (600, 200) 100 x 10
class WidgetInput : public GuiTest {
protected:
  // Every widget here lies inside the canvas and none overlaps another, so each case's coordinates
  // reach one widget only.
  WidgetInput() : canvas(0, 0, 800, 600) {
    image.loadImage("GUI/colorPickerImage.jpg");
    canvas.addWidget(new ofxUISlider("SLIDER", 0, 10, 5, 200, 20, 100, 100));
    canvas.addWidget(new ofxUI2DPad("PAD", {0, 1}, {0, 1}, {0.5f, 0.5f}, 200, 100, 100, 200));
    auto* sampler = new ofxUIImageSampler(200, 100, &image, "SAMPLER");
    sampler->getRect().x = 100;
    sampler->getRect().y = 400;
    canvas.addWidget(sampler);
    canvas.addWidget(new ofxUILabelButton(400, 100, 150, false, "BUTTON", gui::FontMedium));
    auto* label = new ofxUILabel("LABEL", gui::FontMedium);
    label->getRect().x = 600;
    label->getRect().y = 100;
    canvas.addWidget(label);
    canvas.addWidget(new ofxUISpacer(600, 200, 100, 10));
  }

  // Declared before the canvas, so the picture the sampler points at is built before it and
  // outlives it.
  ofImage image;
  ofxUICanvas canvas;
};

// Inputs are sent in order through the toolkit; the expected events are the canvas's GUI events in
// the order raised, and an empty list means none at all.
struct InputCase {
  const char* name;
  std::vector<Input> inputs;
  std::vector<Fired> expected;
};

// Lets gtest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const InputCase& c) { return out << c.name; }

Fired slider(float v) { return {"SLIDER", {v}}; }
Fired pad(float x, float y) { return {"PAD", {x, y}}; }
Fired sampler(float x, float y) { return {"SAMPLER", {x, y}}; }
// A button's event carries its state as 1 when held and 0 when not.
Fired button(bool v) { return {"BUTTON", {v ? 1.0f : 0.0f}}; }

// The arrow keys that the slider and pad respond to; the case SliderOtherKeysDoNothing sends 256
// and 360, just outside this run, to show that nothing else acts.
constexpr int kLeft = 356, kUp = 357, kRight = 358, kDown = 359;

// Events carry values normalised to 0..1, not scaled: a press at x = 150 on the slider from 100 to
// 300 gives (150 - 100) / 200 = 0.25, not 2.5. A point on a left or bottom edge misses. A key
// moves a value by 0.1, so 0.975 steps to 1 on the slider, which clamps, while the pad goes past 1
// to 1.1.
const InputCase kCases[] = {
    // Slider: press, drag and release of a press that began on it; keys while hovered.
    {"SliderPressInside", {press(150, 110)}, {slider(0.25f)}},
    {"SliderPressOnLeftEdgeMisses", {press(100, 110)}, {}},
    {"SliderPressOnBottomEdgeMisses", {press(150, 120)}, {}},
    {"SliderClickFiresTwice", {press(150, 110), release(150, 110)}, {slider(0.25f), slider(0.25f)}},
    {"SliderDragAndReleaseClamp",
     {press(150, 110), drag(250, 110), drag(50, 110), release(350, 130)},
     {slider(0.25f), slider(0.75f), slider(0), slider(1)}},
    {"SliderIgnoresPressBegunElsewhere", {press(50, 110), drag(150, 110), release(150, 110)}, {}},
    {"SliderAnyMouseButton", {press(150, 110, 2), release(200, 110, 2)}, {slider(0.25f), slider(0.5f)}},
    {"SliderKeysEachWay",
     {moveTo(200, 110), key(kUp), key(kLeft), key(kDown), key(kRight)},
     {slider(0.6f), slider(0.5f), slider(0.4f), slider(0.5f)}},
    {"SliderKeyWithoutHover", {key(kRight)}, {}},
    {"SliderKeyAfterRelease",
     {press(150, 110), release(150, 110), key(kRight)},
     {slider(0.25f), slider(0.25f), slider(0.35f)}},
    {"SliderKeyClampsAtTheEnd",
     {press(295, 110), release(295, 110), key(kRight), key(kRight)},
     {slider(0.975f), slider(0.975f), slider(1), slider(1)}},
    {"SliderOtherKeysDoNothing", {moveTo(200, 110), key('a'), key(32), key(256), key(360)}, {}},
    {"SliderHoverEndsWithMoveElsewhereInCanvas", {moveTo(200, 110), moveTo(700, 500), key(kRight)}, {}},
    {"SliderHoverSurvivesMoveOutsideCanvas", {moveTo(200, 110), moveTo(900, 700), key(kRight)}, {slider(0.6f)}},
    {"SliderHoverEndsWithAnyDrag", {moveTo(200, 110), drag(200, 110), key(kRight)}, {}},
    {"SliderHoverEndsWithReleaseOfAnotherPress",
     {moveTo(200, 110), press(700, 500), release(700, 500), key(kRight)},
     {}},
    {"SliderHoverSurvivesPressElsewhere", {moveTo(200, 110), press(700, 500), key(kRight)}, {slider(0.6f)}},
    {"SliderHoverEndsWithPressOnIt", {moveTo(200, 110), press(150, 110), key(kRight)}, {slider(0.25f)}},

    // 2D pad: both coordinates from the pointer, clamped; keys unclamped.
    {"PadPressInside", {press(150, 225)}, {pad(0.25f, 0.25f)}},
    {"PadPressOnEdgeMisses", {press(100, 250)}, {}},
    {"PadDragAndReleaseClamp",
     {press(150, 225), drag(400, 150), release(50, 350)},
     {pad(0.25f, 0.25f), pad(1, 0), pad(0, 1)}},
    {"PadKeysEachWay",
     {moveTo(200, 250), key(kLeft), key(kRight), key(kUp), key(kDown)},
     {pad(0.4f, 0.5f), pad(0.5f, 0.5f), pad(0.5f, 0.6f), pad(0.5f, 0.5f)}},
    {"PadKeyStepsPastTheEdge",
     {moveTo(200, 250), key(kRight), key(kRight), key(kRight), key(kRight), key(kRight), key(kRight)},
     {pad(0.6f, 0.5f), pad(0.7f, 0.5f), pad(0.8f, 0.5f), pad(0.9f, 0.5f), pad(1.0f, 0.5f), pad(1.1f, 0.5f)}},
    {"PadKeyWithoutHover", {key(kLeft)}, {}},

    // Colour sampler: as a pad, but keys do nothing.
    {"SamplerPressInside", {press(150, 425)}, {sampler(0.25f, 0.25f)}},
    {"SamplerDragAndReleaseClamp",
     {press(150, 425), drag(350, 425), release(50, 550)},
     {sampler(0.25f, 0.25f), sampler(1, 0.25f), sampler(0, 1)}},
    {"SamplerIgnoresKeys", {press(150, 425), release(150, 425), key(kRight), moveTo(200, 450), key(kLeft)},
     {sampler(0.25f, 0.25f), sampler(0.25f, 0.25f)}},

    // Label button: true at the press, false when dragged off or released.
    {"ButtonPress", {press(450, 105)}, {button(true)}},
    {"ButtonClick", {press(450, 105), release(450, 105)}, {button(true), button(false)}},
    {"ButtonDragInsideRaisesNothingMore",
     {press(450, 105), drag(460, 106), release(460, 106)},
     {button(true), button(false)}},
    {"ButtonDragOutCancels", {press(450, 105), drag(600, 105), release(450, 105)}, {button(true), button(false)}},
    {"ButtonDragBackDoesNotRevive",
     {press(450, 105), drag(600, 105), drag(450, 105), release(450, 105)},
     {button(true), button(false)}},
    {"ButtonReleaseAnywhere", {press(450, 105), release(700, 500)}, {button(true), button(false)}},
    {"ButtonPressBegunOutside", {press(380, 105), drag(450, 105), release(450, 105)}, {}},
    {"ButtonPressOnEdgeMisses", {press(400, 105)}, {}},
    {"ButtonIgnoresKeys", {moveTo(450, 105), key(kRight), key(32)}, {}},
    {"ButtonAnyMouseButton", {press(450, 105, 1), release(450, 105, 1)}, {button(true), button(false)}},

    // Labels and spacers never fire.
    {"LabelAndSpacerNeverFire",
     {press(605, 105), drag(610, 106), release(610, 106), press(650, 205), release(650, 205), key(kRight)},
     {}},
};

// Joins the fixture's canvas to the case table, so each case gets a fresh canvas and widgets.
class WidgetInputTable : public WidgetInput, public ::testing::WithParamInterface<InputCase> {};

// The recorder listens before any input, so it catches the first event; the count is checked first
// and the list is printed, so an extra or missing event shows in full.
TEST_P(WidgetInputTable, RaisesExactlyTheseEvents) {
  EventRecorder recorder(&canvas);
  send(GetParam().inputs);
  const std::vector<Fired>& expected = GetParam().expected;
  ASSERT_EQ(recorder.events.size(), expected.size()) << ::testing::PrintToString(recorder.events);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(recorder.events[i].name, expected[i].name) << "event " << i;
    ASSERT_EQ(recorder.events[i].value.size(), expected[i].value.size()) << "event " << i;
    for (size_t j = 0; j < expected[i].value.size(); ++j)
      EXPECT_NEAR(recorder.events[i].value[j], expected[i].value[j], 1e-5f) << "event " << i;
  }
}

// Each case's name becomes its test name, so names must be unique and valid as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Widgets, WidgetInputTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Besides its name and value, each event records the widget that raised it, which must be the very
// widget the canvas holds under that name.
TEST_F(WidgetInput, EventCarriesTheFiringWidget) {
  EventRecorder recorder(&canvas);
  send(press(150, 110));
  ASSERT_EQ(recorder.widgets.size(), 1u);
  EXPECT_EQ(recorder.widgets[0], canvas.getWidget("SLIDER"));
}

// The pixel index is the fraction times (size - 1), truncated: a quarter across and three quarters
// down. A drag past the corner clamps both fractions to 1, giving the last pixel.
TEST_F(WidgetInput, SamplerPicksThePixelUnderThePointer) {
  ASSERT_TRUE(image.isAllocated());
  send(press(150, 475));  // a quarter across, three quarters down
  auto* s = static_cast<ofxUIImageSampler*>(canvas.getWidget("SAMPLER"));
  EXPECT_EQ(s->getColor(), image.getColor(static_cast<int>(0.25f * (image.getWidth() - 1)),
                                          static_cast<int>(0.75f * (image.getHeight() - 1))));
  send(drag(400, 600));  // beyond the bottom right corner: the image's corner pixel
  EXPECT_EQ(s->getColor(), image.getColor(image.getWidth() - 1, image.getHeight() - 1));
}

// The slider keeps the scaled value 0.25 * 10 = 2.5 next to the normalised one that the events
// carry, and writes it in its label with two decimals.
TEST_F(WidgetInput, SliderKeepsItsScaledCopyAndLabel) {
  auto* s = static_cast<ofxUISlider*>(canvas.getWidget("SLIDER"));
  send({press(150, 110), release(150, 110)});
  EXPECT_FLOAT_EQ(s->getScaledValue(), 2.5f);
  EXPECT_EQ(s->getLabelWidget()->getLabel(), "SLIDER: 2.50");
}

// A press at (150, 280) gives x = 0.25 and y = (280 - 200) / 100 = 0.8, both written in the label.
TEST_F(WidgetInput, PadLabelShowsBothScaledCoordinates) {
  auto* p = static_cast<ofxUI2DPad*>(canvas.getWidget("PAD"));
  send(press(150, 280));
  EXPECT_EQ(p->getLabelWidget()->getLabel(), "PAD: 0.25, 0.80");
}

// A button is false before any press, true only between press and release.
TEST_F(WidgetInput, ButtonIsTrueOnlyWhileHeld) {
  auto* b = static_cast<ofxUILabelButton*>(canvas.getWidget("BUTTON"));
  EXPECT_FALSE(b->getValue());
  send(press(450, 105));
  EXPECT_TRUE(b->getValue());
  send(release(450, 105));
  EXPECT_FALSE(b->getValue());
}

}  // namespace
