// The panel and the flower kept in step through real input on the real canvases: a slider,
// pad or sampler that fires sets its parameter at once, and after every GUI event the sliders
// and pads show the parameters again (whole numbers on the count sliders, limited to the
// ranges), while the samplers keep their own last pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app_fixture.h"

namespace {

using namespace gui_testing;
using tk::Primitive;

// The arrow keys' codes, sent through key() to step a hovered slider or pad.
constexpr int kLeft = 356, kUp = 357, kRight = 358, kDown = 359;

// A flower in the middle of every range, so that each slider can move both ways.
void middleFlower(testApp& a) {
  a.flowerSize = 250;
  a.layerNum = 3;
  a.layerScale = 0.5f;
  a.colorDelta = 10;
  a.petalNum = 5;
  a.petalSplitNum = 2;
  a.petalSplitAngle = 9;
  // Both pad points sit at (0.5, 0.5), so a key step in any direction stays inside the pads' 0 to
  // 1 range.
  a.centreCurve = ofVec2f(0.5f, 0.5f);
  a.rimCurve = ofVec2f(0.5f, 0.5f);
  a.stamenNum = 5;
  a.stamenSize = 0.05f;
  a.stamenDistance = 0.45f;
  a.pistilSize = 0.1f;
}

// Each test starts the app with a chosen flower and then shows the panel, so the widgets first
// read that flower; slider and pad look widgets up on the panel by name and type.
class PanelBinding : public AppTest {
protected:
  // startWith applies the flower before showPanel, so the panel opens on its values. A test that
  // needs one field changed passes a function that calls middleFlower first and then sets that
  // field.
  void open(const std::function<void(testApp&)>& flower = middleFlower) {
    startWith(flower);
    showPanel();
  }
  ofxUISlider* slider(const std::string& name) const { return panelWidget<ofxUISlider>(name); }
  ofxUI2DPad* pad(const std::string& name) const { return panelWidget<ofxUI2DPad>(name); }
  // A press on the widget's middle, dragged to (x, y) and released there.
  void dragFromMiddle(const ofxUIWidget* w, float x, float y) {
    const ofPoint m = middleOf(w);
    // Four events in this order: a press at the middle, a drag halfway, a drag to the target and a
    // release there. The target may lie outside the widget, which is how the tests reach past an
    // end or a corner.
    send({press(m.x, m.y), drag((m.x + x) / 2, (m.y + y) / 2), drag(x, y), release(x, y)});
  }
};

// The parameter of a slider, as a float.
struct SliderCase {
  const char* name;
  float min, max;
  // Reads the field the slider writes. Integer counts are converted to float so that every case
  // compares against min and max as floats.
  float (*parameter)(const testApp&);
  // Lets gtest print a case by its slider name in failure messages.
  friend std::ostream& operator<<(std::ostream& out, const SliderCase& c) { return out << c.name; }
};

// Each slider's name and range, used by EverySlider and by expectPanelShows below.
const SliderCase kSliders[] = {
    {"SIZE", 100, 400, [](const testApp& a) { return a.flowerSize; }},
    {"LAYER NUM", 1, 10, [](const testApp& a) { return float(a.layerNum); }},
    {"LAYER SCALE", 0, 1, [](const testApp& a) { return a.layerScale; }},
    {"PETAL NUM", 1, 20, [](const testApp& a) { return float(a.petalNum); }},
    {"PETAL SPLIT NUM", 1, 10, [](const testApp& a) { return float(a.petalSplitNum); }},
    {"PETAL SPLIT ANGLE", 0, 45, [](const testApp& a) { return a.petalSplitAngle; }},
    {"COLOR DELTA", -127, 127, [](const testApp& a) { return a.colorDelta; }},
    {"STAMEN SIZE", 0, 0.2f, [](const testApp& a) { return a.stamenSize; }},
    {"STAMEN NUM", 0, 20, [](const testApp& a) { return float(a.stamenNum); }},
    {"STAMEN DISTANCE", 0, 0.9f, [](const testApp& a) { return a.stamenDistance; }},
    {"PISTIL SIZE", 0, 0.2f, [](const testApp& a) { return a.pistilSize; }},
};

// Formats a number the way the slider labels show it, with two decimals: 250 gives "250.00" and
// -63.5 gives "-63.50".
std::string twoDecimals(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Runs one test for each entry of kSliders.
class EverySlider : public PanelBinding, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(EverySlider, DraggedPastAnEndStoresExactlyThatEnd) {
  open();
  const SliderCase& c = GetParam();
  ofxUISlider* s = slider(c.name);
  const ofRectangle r = s->getScreenRect();
  // Ends 30 pixels left of the track, at its vertical middle, so the pointer is clearly past the
  // minimum end.
  dragFromMiddle(s, r.x - 30, r.y + r.height / 2);
  // EXPECT_EQ, not a tolerance: past an end the stored value must be exactly the minimum, not a
  // pixel-rounded value near it.
  EXPECT_EQ(c.parameter(*app), c.min);
  // The write-back after the event shows the minimum in the label as well, for example "SIZE:
  // 100.00".
  EXPECT_EQ(s->getLabelWidget()->getLabel(), std::string(c.name) + ": " + twoDecimals(c.min));
  dragFromMiddle(s, r.getMaxX() + 30, r.y + r.height / 2);
  EXPECT_EQ(c.parameter(*app), c.max);
  // Past the right end the fill is exactly full.
  EXPECT_EQ(s->getNormalizedValue(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Panel, EverySlider, ::testing::ValuesIn(kSliders), [](const auto& info) {
  std::string name = info.param.name;
  // gtest parameter names may hold only letters, digits and underscores, so "LAYER NUM" becomes
  // "LAYER_NUM".
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

TEST_F(PanelBinding, OneClickOnASliderRaisesTwoEventsEachStoringTheValueUnderThePointer) {
  open();
  // Records every GUI event the parameter canvas raises, so the press and the release can be
  // counted.
  EventRecorder events(app->paramCanvas);
  ofxUISlider* size = slider("SIZE");
  // x 874 on a track from 827.2, 188.8 wide: v = 46.8 / 188.8.
  const Input p = at(press(0, 0), size, 0.25f);
  // 827.2 + 0.25 × 188.8 = 874.4, and the pointer lands on pixel 874. So v = (874 − 827.2) / 188.8
  // ≈ 0.2479, and SIZE ≈ 100 + 300 × 0.2479 ≈ 174.4.
  ASSERT_EQ(p.x, 874);
  send(p);
  EXPECT_NEAR(app->flowerSize, 100 + 300 * (46.8 / 188.8), 1e-3);
  // Clearing the field proves that the check after the release sees a second store, not the value
  // left by the press.
  app->flowerSize = 0;  // the release stores it again
  send(at(release(0, 0), size, 0.25f));
  EXPECT_NEAR(app->flowerSize, 100 + 300 * (46.8 / 188.8), 1e-3);
  ASSERT_EQ(events.events.size(), 2u);
  // Both events carry the same widget and value, because the pointer did not move between the
  // press and the release.
  EXPECT_EQ(events.events[0], events.events[1]);
  EXPECT_EQ(events.events[0].name, "SIZE");
}

TEST_F(PanelBinding, EachMotionOfADragStoresTheValueThere) {
  open();
  ofxUISlider* angle = slider("PETAL SPLIT ANGLE");
  send(at(press(0, 0), angle, 0.5f));
  std::vector<float> stored;
  // The pointer moves right twice and then back left, so the stored angle must follow it up and
  // then down.
  for (float f : {0.6f, 0.7f, 0.3f}) {
    send(at(drag(0, 0), angle, f));
    stored.push_back(app->petalSplitAngle);
  }
  EXPECT_LT(stored[0], stored[1]);
  EXPECT_GT(stored[1], stored[2]);
  // 45 × 0.3 = 13.5. One pixel is 45 / 188.8 ≈ 0.24 degrees, so a tolerance of 0.3 covers landing
  // on a whole pixel.
  EXPECT_NEAR(stored[2], 45 * 0.3, 0.3);
}

// The track's exact middle cannot be reached with whole pixels, so it is set on the slider and
// the slider fires as input would make it.
TEST_F(PanelBinding, TheMiddleOfATrackStoresTheIntegerPartOfItsValue) {
  open();
  struct {
    const char* name;
    float value;  // gives the normalised value 0.5 exactly
    int stored;
  } cases[] = {{"LAYER NUM", 5.5f, 5}, {"STAMEN NUM", 10, 10}};
  for (const auto& c : cases) {
    ofxUISlider* s = slider(c.name);
    s->setValue(c.value);
    ASSERT_EQ(s->getNormalizedValue(), 0.5f);
    // Fires the slider's event as a press would, without moving any pointer.
    s->triggerEvent(s);
    EXPECT_EQ(c.name == std::string("LAYER NUM") ? app->layerNum : app->stamenNum, c.stored) << c.name;
    // The label shows the stored whole count, "LAYER NUM: 5.00" and not 5.50, because the
    // write-back follows the event.
    EXPECT_EQ(s->getLabelWidget()->getLabel(), std::string(c.name) + ": " + twoDecimals(float(c.stored)));
  }
}

// One pointer x, with the count that x must give on each of the two count sliders.
struct PixelCase {
  const char* name;
  int x;          // pointer x on screen
  int layerNum;   // "LAYER NUM", 1 to 10, track from 827.2, 188.8 wide
  int stamenNum;  // "STAMEN NUM", 0 to 20, the same track
  friend std::ostream& operator<<(std::ostream& out, const PixelCase& c) { return out << c.name; }
};

class CountSliderDrag : public PanelBinding, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(CountSliderDrag, MovesInWholeCounts) {
  open();
  const PixelCase& c = GetParam();
  for (const char* name : {"LAYER NUM", "STAMEN NUM"}) {
    ofxUISlider* s = slider(name);
    const ofPoint m = middleOf(s);
    // No release yet: the counts are checked while the drag is still held.
    send({press(m.x, m.y), drag(c.x, m.y)});
    // Compares the string's contents, since name is a raw pointer.
    const bool layer = name == std::string("LAYER NUM");
    const int want = layer ? c.layerNum : c.stamenNum;
    EXPECT_EQ(layer ? app->layerNum : app->stamenNum, want) << name;
    // The fill stands on the whole number, not under the pointer.
    EXPECT_FLOAT_EQ(s->getNormalizedValue(), layer ? (want - 1) / 9.0f : want / 20.0f) << name;
    EXPECT_EQ(s->getLabelWidget()->getLabel(), std::string(name) + ": " + twoDecimals(float(want)));
    // Releases before the next slider, so each slider gets its own press and drag.
    send(release(c.x, m.y));
  }
}

// LAYER NUM's 3 lies at x 869.16 and its 4 at 890.13; STAMEN NUM's 10 at 921.6.
INSTANTIATE_TEST_SUITE_P(Pixels, CountSliderDrag,
                         ::testing::Values(PixelCase{"JustBeforeLayer3", 869, 2, 4},
                                           PixelCase{"JustPastLayer3", 870, 3, 4},
                                           PixelCase{"JustBeforeLayer4", 890, 3, 6},
                                           PixelCase{"JustPastLayer4", 891, 4, 6},
                                           PixelCase{"JustBeforeTheMiddle", 921, 5, 9},
                                           PixelCase{"JustPastTheMiddle", 922, 5, 10},
                                           PixelCase{"TheLastPixelInside", 1015, 9, 19}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key sequence sent to one hovered count slider from a given start count.
struct KeyCase {
  const char* name;
  const char* slider;
  int start;
  std::vector<int> keys;
  std::vector<int> counts;  // after each key
  friend std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }
};

// Any name other than the first three reads stamenNum, so only the four count slider names belong
// here.
int countOf(const testApp& a, const std::string& slider) {
  if (slider == "LAYER NUM") return a.layerNum;
  if (slider == "PETAL NUM") return a.petalNum;
  if (slider == "PETAL SPLIT NUM") return a.petalSplitNum;
  return a.stamenNum;
}

class CountSliderKeys : public PanelBinding, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CountSliderKeys, StepUnevenlyWithinTheRange) {
  const int start = GetParam().start;
  const std::string which = GetParam().slider;
  // The lambda runs inside open, while start and which are still in scope. It changes only the
  // tested slider's count on top of the middle flower.
  open([&](testApp& a) {
    middleFlower(a);
    if (which == "LAYER NUM") a.layerNum = start;
    if (which == "PETAL NUM") a.petalNum = start;
    if (which == "PETAL SPLIT NUM") a.petalSplitNum = start;
    if (which == "STAMEN NUM") a.stamenNum = start;
  });
  const ofPoint m = middleOf(slider(which));
  // The keys act only on a hovered slider (see KeysStepOnlyAHoveredSlider), so the pointer is
  // moved over it first.
  send(moveTo(m.x, m.y));  // hovered
  std::vector<int> counts;
  for (int k : GetParam().keys) {
    send(key(k));
    // The count is read after every key, so each step is checked, not just the final value.
    counts.push_back(countOf(*app, which));
  }
  EXPECT_EQ(counts, GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CountSliderKeys,
    ::testing::Values(
        KeyCase{"LayerNumOnlyGoesDown", "LAYER NUM", 3, {kUp, kRight, kDown, kLeft, kDown}, {3, 3, 2, 1, 1}},
        KeyCase{"LayerNumAtItsTop", "LAYER NUM", 10, {kUp, kLeft}, {10, 9}},
        KeyCase{"PetalSplitNumOnlyGoesDown", "PETAL SPLIT NUM", 2, {kRight, kLeft, kLeft}, {2, 1, 1}},
        KeyCase{"PetalNumUpByOneDownByTwo", "PETAL NUM", 5, {kUp, kRight, kDown, kLeft, kDown, kDown},
                {6, 7, 5, 3, 1, 1}},
        KeyCase{"PetalNumAtItsTop", "PETAL NUM", 19, {kUp, kUp}, {20, 20}},
        KeyCase{"StamenNumByTwo", "STAMEN NUM", 5, {kUp, kRight, kDown, kLeft, kDown, kDown},
                {7, 9, 7, 5, 3, 1}},
        KeyCase{"StamenNumAtItsEnds", "STAMEN NUM", 1, {kDown, kDown, kUp}, {0, 0, 2}},
        KeyCase{"StamenNumToItsTop", "STAMEN NUM", 19, {kUp, kUp}, {20, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelBinding, KeysStepOnlyAHoveredSlider) {
  open();
  const ofPoint m = middleOf(slider("PETAL NUM"));
  // The first key comes before any hover. The last comes after the pointer has moved 200 pixels
  // below the slider, so neither key should step PETAL NUM.
  send({key(kUp), moveTo(m.x, m.y), moveTo(m.x, m.y + 200), key(kUp)});
  // PETAL NUM is still middleFlower's 5.
  EXPECT_EQ(app->petalNum, 5);
}

struct PadKeyCase {
  const char* name;
  ofVec2f start;
  int key;
  ofVec2f stored;     // after one step, and after a second one in the same direction
  const char* label;  // what the pad shows after each
  friend std::ostream& operator<<(std::ostream& out, const PadKeyCase& c) { return out << c.name; }
};

class PadKeys : public PanelBinding, public ::testing::WithParamInterface<PadKeyCase> {};

// Each case starts the centre pad on one edge and presses the key that points out of the pad,
// twice.
TEST_P(PadKeys, AStepPastAnEdgeStoresOneStepOutsideAndThePadShowsTheEdge) {
  const ofVec2f start = GetParam().start;
  open([&](testApp& a) {
    middleFlower(a);
    // Only the centre point changes; the rim point keeps middleFlower's (0.5, 0.5).
    a.centreCurve = start;
  });
  ofxUI2DPad* centre = pad("CENTRE CURVE");
  const ofPoint m = middleOf(centre);
  // Hovers the pad so the keys reach it.
  send(moveTo(m.x, m.y));
  for (int step = 1; step <= 2; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    send(key(GetParam().key));
    // 1.1f and -0.1f: the floats nearest to 1.1 and -0.1.
    EXPECT_EQ(app->centreCurve.x, GetParam().stored.x);
    EXPECT_EQ(app->centreCurve.y, GetParam().stored.y);
    // For RightPastOne: from x 1, the key stores 1.1 while the pad goes back to 1. The second key
    // starts again from 1 and stores 1.1 again, not 1.2.
    EXPECT_EQ(centre->getValue(), ofVec3f(start.x, start.y, 0));
    EXPECT_EQ(centre->getLabelWidget()->getLabel(), GetParam().label);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PadKeys,
    ::testing::Values(PadKeyCase{"RightPastOne", {1, 0.5f}, kRight, {1.1f, 0.5f}, "CENTRE CURVE: 1.00, 0.50"},
                      PadKeyCase{"LeftPastZero", {0, 0.5f}, kLeft, {-0.1f, 0.5f}, "CENTRE CURVE: 0.00, 0.50"},
                      PadKeyCase{"UpPastOne", {0.5f, 1}, kUp, {0.5f, 1.1f}, "CENTRE CURVE: 0.50, 1.00"},
                      PadKeyCase{"DownPastZero", {0.5f, 0}, kDown, {0.5f, -0.1f}, "CENTRE CURVE: 0.50, 0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelBinding, AKeyStepInsideThePadMovesItByATenth) {
  open();
  const ofPoint m = middleOf(pad("RIM CURVE"));
  // From (0.5, 0.5), right raises x by a tenth and down lowers y by a tenth.
  send({moveTo(m.x, m.y), key(kRight), key(kDown)});
  EXPECT_FLOAT_EQ(app->rimCurve.x, 0.6f);
  EXPECT_FLOAT_EQ(app->rimCurve.y, 0.4f);
  // The label shows both coordinates with two decimals, x first.
  EXPECT_EQ(pad("RIM CURVE")->getLabelWidget()->getLabel(), "RIM CURVE: 0.60, 0.40");
}

TEST_F(PanelBinding, APadDraggedToACornerStoresExactlyThatCorner) {
  open();
  ofxUI2DPad* rim = pad("RIM CURVE");
  const ofRectangle r = rim->getScreenRect();
  // The pointer ends 20 pixels outside each corner. Above-left stores (0, 0) and below-right
  // stores (1, 1), so when dragging, the pad's y grows down the screen.
  const struct {
    float x, y;
    ofVec2f stored;
  } corners[] = {{r.x - 20, r.y - 20, {0, 0}},
                 {r.getMaxX() + 20, r.y - 20, {1, 0}},
                 {r.x - 20, r.getMaxY() + 20, {0, 1}},
                 {r.getMaxX() + 20, r.getMaxY() + 20, {1, 1}}};
  for (const auto& c : corners) {
    dragFromMiddle(rim, c.x, c.y);
    // Exact equality: outside the pad the stored coordinates are clamped to exactly 0 or 1.
    EXPECT_EQ(app->rimCurve.x, c.stored.x);
    EXPECT_EQ(app->rimCurve.y, c.stored.y);
  }
}

TEST_F(PanelBinding, ASamplerReplacesAllFourChannels) {
  open([](testApp& a) {
    middleFlower(a);
    // An alpha of 4 cannot be left over from a pick, whose alpha is 255, so a stale alpha would
    // show.
    a.stamenColor = ofColor(1, 2, 3, 4);
  });
  auto* sampler = panelWidget<ofxUIImageSampler>("STAMEN COLOR");
  const ofRectangle r = sampler->getScreenRect();
  // A click 30 pixels right of and 20 below the sampler's top-left corner, inside the picture.
  send({press(r.x + 30, r.y + 20), release(r.x + 30, r.y + 20)});
  EXPECT_EQ(app->stamenColor, sampler->getColor());
  // The pick replaces the alpha channel too, not just red, green and blue.
  EXPECT_EQ(app->stamenColor.a, 255);
  EXPECT_NE(app->stamenColor, ofColor(1, 2, 3, 4));
  // Dragged beyond its bottom right corner: the picture's last pixel.
  dragFromMiddle(sampler, r.getMaxX() + 40, r.getMaxY() + 40);
  const ofImage& image = *app->colorPickerImage;
  // The last pixel's indices are width − 1 and height − 1.
  EXPECT_EQ(app->stamenColor, image.getColor(image.getWidth() - 1, image.getHeight() - 1));
}

TEST_F(PanelBinding, APistilAboveItsSliderIsKeptAndDrawnUntilTheSliderFires) {
  open([](testApp& a) {
    middleFlower(a);
    a.pistilSize = 0.25f;  // a generation draws it up to 0.3
    a.bloom = 1;
  });
  // The drag only needs to raise some GUI event. The write-back then puts the clamped pistil value
  // on its slider.
  dragFromMiddle(slider("SIZE"), 900, middleOf(slider("SIZE")).y);  // any event writes back
  ofxUISlider* pistil = slider("PISTIL SIZE");
  // The slider can show at most its maximum 0.2, with the fill full.
  EXPECT_EQ(pistil->getNormalizedValue(), 1.0f);
  EXPECT_EQ(pistil->getScaledValue(), 0.2f);
  EXPECT_EQ(pistil->getLabelWidget()->getLabel(), "PISTIL SIZE: 0.20");
  // The parameter above the range is not overwritten by the write-back.
  EXPECT_EQ(app->pistilSize, 0.25f);

  // Draws one frame of the app alone and returns the width field of the last circle painted in the
  // pistil colour, or −1 if no such circle is drawn.
  const auto pistilRadius = [&] {
    rc.recorder.reset();
    app->draw();
    float radius = -1;
    for (const Primitive& p : rc.recorder.ofKind(Primitive::Circle))
      if (p.paint.color == app->pistilColor) radius = p.w;
    return radius;
  };
  // The frame uses the parameter's 0.25, not the slider's 0.2.
  EXPECT_EQ(pistilRadius(), 0.25f);

  const ofPoint m = middleOf(pistil);
  send({press(m.x, m.y), release(m.x, m.y)});
  // The slider's middle stores about 0.1, half of 0 to 0.2. One pixel is 0.2 / 188.8 ≈ 0.001, so
  // the tolerance allows about two pixels.
  EXPECT_NEAR(app->pistilSize, 0.1f, 0.002f);
  // Once the slider has fired, the drawn radius follows the new parameter.
  EXPECT_EQ(pistilRadius(), app->pistilSize);
}

// What each slider and pad shows for the parameters as they stand.
void expectPanelShows(const testApp& a, ofxUICanvas* panel) {
  for (const SliderCase& c : kSliders) {
    SCOPED_TRACE(c.name);
    auto* s = dynamic_cast<ofxUISlider*>(panel->getWidget(c.name));
    ASSERT_NE(s, nullptr);
    // The parameter clamped to the slider's range, since the slider cannot show more: a pistilSize
    // of 0.25 is shown as 0.2.
    const float shown = std::min(std::max(c.parameter(a), c.min), c.max);
    // The trip through the normalised value costs a few bits of the range's size.
    const float tolerance = 1e-5f * (c.max - c.min);
    // For SIZE the tolerance is 1e-5 × 300 = 0.003.
    EXPECT_NEAR(s->getScaledValue(), shown, tolerance);
    const std::string label = s->getLabelWidget()->getLabel();
    const std::string prefix = std::string(c.name) + ": ";
    ASSERT_EQ(label.substr(0, prefix.size()), prefix);
    // The label's number is parsed back. Its two decimals allow up to 0.005 of rounding, on top of
    // the tolerance.
    EXPECT_NEAR(std::stof(label.substr(prefix.size())), shown, 0.005f + tolerance) << label;
  }
  // Pads are compared exactly, with z 0, because the write-back copies the point unchanged.
  for (const auto& [name, point] : {std::pair{"CENTRE CURVE", a.centreCurve}, std::pair{"RIM CURVE", a.rimCurve}}) {
    auto* p = dynamic_cast<ofxUI2DPad*>(panel->getWidget(name));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getValue(), ofVec3f(point.x, point.y, 0)) << name;
  }
}

TEST_F(PanelBinding, AfterGenerateTheSlidersAndPadsShowTheNewFlowerTheSamplersTheirLastPick) {
  open();
  auto* sampler = panelWidget<ofxUIImageSampler>("PETAL COLOR");
  const ofRectangle r = sampler->getScreenRect();
  // A click at (150, 70) inside PETAL COLOR picks a colour that the app stores at once.
  send({press(r.x + 150, r.y + 70), release(r.x + 150, r.y + 70)});
  // The pick position is kept so it can be compared after GENERATE.
  const ofPoint pick = sampler->getValue();
  const ofColor picked = sampler->getColor();
  ASSERT_EQ(app->petalColor, picked);

  const ofPoint g = middleOf(button("GENERATE"));
  // A snapshot of every flower parameter, to prove that GENERATE changed the flower.
  const std::vector<float> before = flowerOf(*app);
  send({press(g.x, g.y), release(g.x, g.y)});
  ASSERT_NE(flowerOf(*app), before);
  expectPanelShows(*app, app->paramCanvas);
  // Generating writes back sliders and pads but leaves the samplers' pick and colour as they were.
  EXPECT_EQ(sampler->getValue(), pick);
  EXPECT_EQ(sampler->getColor(), picked);
}

TEST_F(PanelBinding, AFlowerGeneratedWhileThePanelIsHiddenIsInItWhenShown) {
  // The panel stays hidden while GENERATE is pressed, unlike with open().
  startWith(middleFlower);
  const ofPoint g = middleOf(button("GENERATE"));
  send({press(g.x, g.y), release(g.x, g.y)});
  showPanel();
  expectPanelShows(*app, app->paramCanvas);
  // Draws a whole frame, panel included, so the SIZE label must appear as drawn text with the
  // generated value.
  ofNotifyDraw();
  const std::string sizeLabel = slider("SIZE")->getLabelWidget()->getLabel();
  const auto texts = rc.recorder.ofKind(Primitive::TexturedQuads);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const Primitive& p) { return p.text == sizeLabel; }))
      << "no " << sizeLabel << " drawn";
}

TEST_F(PanelBinding, AButtonEventWritesThePanelBackToo) {
  open();
  // setValue raises no event, so these two widgets now disagree with the app.
  slider("SIZE")->setValue(123);
  pad("CENTRE CURVE")->setValue(ofVec3f(0.9f, 0.1f, 0));
  const ofPoint e = middleOf(button("EXPORT"));
  // A press alone on EXPORT is enough: its event still triggers the write-back that undoes both
  // setValue calls.
  send(press(e.x, e.y));  // acts on nothing, writes back all the same
  expectPanelShows(*app, app->paramCanvas);
}

TEST_F(PanelBinding, AFlowerEditedWhileItOpensGoesOnOpening) {
  open();
  // Ten updates after the flower starts opening bring the bloom to between 0.05 and 0.15.
  for (int i = 0; i < 10; ++i) ofNotifyUpdate();
  const float bloom = app->bloom;
  ASSERT_GT(bloom, 0.05f);
  ASSERT_LT(bloom, 0.15f);
  dragFromMiddle(slider("SIZE"), 950, middleOf(slider("SIZE")).y);
  dragFromMiddle(pad("RIM CURVE"), 900, middleOf(pad("RIM CURVE")).y);
  // Editing a slider and a pad leaves the bloom where it was.
  EXPECT_EQ(app->bloom, bloom);
  ofNotifyUpdate();
  // The next update keeps opening the flower from that bloom, rather than starting the flower
  // again.
  EXPECT_GT(app->bloom, bloom);
}

}  // namespace
