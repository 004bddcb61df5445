// The canvas: its listeners on the core events and their order, hiding and showing, the name
// index, the placement of rows, the colours and fonts it hands to what it adds, its background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_fixture.h"

namespace {

using namespace gui_testing;
using tk::Primitive;

// Notes which of the ten core listeners ran, and for which canvas, before doing its work.
class TracingCanvas : public ofxUICanvas {
public:
  // Each tracing canvas is 100 by 100 at the origin; the tag prefixes its entries, and the trace
  // is held by reference, so it must outlive the canvas.
  TracingCanvas(std::string tag, std::vector<std::string>& trace)
      : ofxUICanvas(0, 0, 100, 100), tag_(std::move(tag)), trace_(trace) {}

protected:
  // Each override records its event before handing over to the canvas, so the trace shows which
  // canvas heard an event first even when the canvas's own work does nothing with it.
  void onUpdate(ofEventArgs& a) override { note("update"), ofxUICanvas::onUpdate(a); }
  void onDraw(ofEventArgs& a) override { note("draw"), ofxUICanvas::onDraw(a); }
  void onExit(ofEventArgs& a) override { note("exit"), ofxUICanvas::onExit(a); }
  void onMouseMoved(ofMouseEventArgs& a) override { note("moved"), ofxUICanvas::onMouseMoved(a); }
  void onMouseDragged(ofMouseEventArgs& a) override { note("dragged"), ofxUICanvas::onMouseDragged(a); }
  void onMousePressed(ofMouseEventArgs& a) override { note("pressed"), ofxUICanvas::onMousePressed(a); }
  void onMouseReleased(ofMouseEventArgs& a) override { note("released"), ofxUICanvas::onMouseReleased(a); }
  void onWindowResized(ofResizeEventArgs& a) override { note("resized"), ofxUICanvas::onWindowResized(a); }
  void onKeyPressed(ofKeyEventArgs& a) override { note("keyPressed"), ofxUICanvas::onKeyPressed(a); }
  void onKeyReleased(ofKeyEventArgs& a) override { note("keyReleased"), ofxUICanvas::onKeyReleased(a); }

private:
  // Entries read tag:event, for example "A:pressed", the same form traceFor builds.
  void note(const char* event) { trace_.push_back(tag_ + ":" + event); }
  std::string tag_;
  // A reference, so every canvas of one test appends to the same vector and their order can be
  // compared.
  std::vector<std::string>& trace_;
};

// Every core event once, with input that no widget of a traced canvas cares about.
void notifyAllCoreEvents() {
  // Sent in the same order as kCoreEvents, which traceFor depends on; the point (10, 10) with
  // button 0 and the key 'a' are chosen to reach no widget.
  ofNotifyUpdate();
  ofNotifyDraw();
  ofNotifyExit();
  ofNotifyMouseMoved(10, 10);
  ofNotifyMouseDragged(10, 10, 0);
  ofNotifyMousePressed(10, 10, 0);
  ofNotifyMouseReleased(10, 10, 0);
  ofNotifyWindowResized(1024, 768);
  ofNotifyKeyPressed('a');
  ofNotifyKeyReleased('a');
}

const char* const kCoreEvents[] = {"update",   "draw",    "exit",    "moved",      "dragged",
                                   "pressed",  "released", "resized", "keyPressed", "keyReleased"};

// Groups by event, all tags for one event before the next event: {"buttons", "panel"} gives
// buttons:update, panel:update, buttons:draw, panel:draw, and so on, twenty entries in all.
std::vector<std::string> traceFor(std::initializer_list<const char*> tags) {
  std::vector<std::string> expected;
  for (const char* event : kCoreEvents)
    for (const char* tag : tags) expected.push_back(std::string(tag) + ":" + event);
  return expected;
}

using CanvasListeners = GuiTest;

// Only the constructor runs before the events, so it alone must have registered all ten listeners.
TEST_F(CanvasListeners, ListensToAllTenCoreEventsFromConstruction) {
  std::vector<std::string> trace;
  TracingCanvas a("A", trace);
  notifyAllCoreEvents();
  EXPECT_EQ(trace, traceFor({"A"}));
}

// Hiding must remove every one of the ten listeners, input and update included, not only drawing.
TEST_F(CanvasListeners, HiddenCanvasHearsNothing) {
  std::vector<std::string> trace;
  TracingCanvas a("A", trace);
  a.setVisible(false);
  EXPECT_FALSE(a.isVisible());
  notifyAllCoreEvents();
  EXPECT_TRUE(trace.empty());
}

// Showing again registers the panel's listeners after those of the buttons canvas, so for each
// event buttons hears it before panel.
TEST_F(CanvasListeners, ShownAgainItComesAfterCanvasesMadeWhileItWasHidden) {
  std::vector<std::string> trace;
  TracingCanvas panel("panel", trace);
  panel.setVisible(false);
  TracingCanvas buttons("buttons", trace);
  notifyAllCoreEvents();
  EXPECT_EQ(trace, traceFor({"buttons"}));

  trace.clear();
  panel.setVisible(true);
  notifyAllCoreEvents();
  EXPECT_EQ(trace, traceFor({"buttons", "panel"}));
}

// Repeated calls must not stack registrations: two shows in a row still give one entry per event,
// and a double hide followed by a show leaves the canvas listening once.
TEST_F(CanvasListeners, RepeatedShowsAndHidesListenOnce) {
  std::vector<std::string> trace;
  TracingCanvas a("A", trace);
  a.setVisible(true);
  a.setVisible(false);
  a.setVisible(false);
  a.setVisible(true);
  a.setVisible(true);
  notifyAllCoreEvents();
  EXPECT_EQ(trace, traceFor({"A"}));
}

// Once the canvas's scope ends, its listeners are gone, and events must not reach it or write to
// trace.
TEST_F(CanvasListeners, DestroyedCanvasStopsListening) {
  std::vector<std::string> trace;
  { TracingCanvas a("A", trace); }
  notifyAllCoreEvents();
  EXPECT_TRUE(trace.empty());
}

struct OrderProbe {
  std::string tag;
  std::vector<std::string>* order;
  void onEvent(ofxUIEventArgs& e) { order->push_back(tag + ":" + e.widget->getName()); }
};

// Adding second again moves it behind first instead of firing it twice, so one press on the slider
// gives exactly two entries, first then second; both probes are removed before they go out of
// scope.
TEST_F(CanvasListeners, GuiEventListenersRunAtOnceInTheOrderAdded) {
  ofxUICanvas canvas(0, 0, 400, 400);
  canvas.addWidget(new ofxUISlider("S", 0, 1, 0, 100, 10, 10, 10));
  std::vector<std::string> order;
  OrderProbe first{"first", &order}, second{"second", &order};
  ofAddListener(canvas.newGUIEvent, &second, &OrderProbe::onEvent);
  ofAddListener(canvas.newGUIEvent, &first, &OrderProbe::onEvent);
  ofAddListener(canvas.newGUIEvent, &second, &OrderProbe::onEvent);  // moves it to the end
  // The order is checked straight after the press, with no update in between, so the listeners
  // must have run during the press itself.
  send(press(20, 15));
  EXPECT_EQ(order, (std::vector<std::string>{"first:S", "second:S"}));
  ofRemoveListener(canvas.newGUIEvent, &first, &OrderProbe::onEvent);
  ofRemoveListener(canvas.newGUIEvent, &second, &OrderProbe::onEvent);
}

using CanvasIndex = GuiTest;

// A slider or pad files its label under its name plus " LABEL"; lookup is exact, so a trailing
// space or lower case finds nothing, and getWidgets lists only the two added widgets, not their
// labels.
TEST_F(CanvasIndex, FilesWidgetsAndTheLabelsTheyCarry) {
  ofxUICanvas canvas(0, 0, 400, 400);
  auto* slider = canvas.addSlider("SIZE", 0, 1, 0.5f, 100, 15);
  auto* pad = canvas.add2DPad("CURVE", {0, 1}, {0, 1}, {0, 0}, 100, 50);
  EXPECT_EQ(canvas.getWidget("SIZE"), slider);
  EXPECT_EQ(canvas.getWidget("SIZE LABEL"), slider->getLabelWidget());
  EXPECT_EQ(canvas.getWidget("CURVE"), pad);
  EXPECT_EQ(canvas.getWidget("CURVE LABEL"), pad->getLabelWidget());
  EXPECT_EQ(canvas.getWidget("SIZE "), nullptr);
  EXPECT_EQ(canvas.getWidget("size"), nullptr);
  EXPECT_EQ(canvas.getWidgets(), (std::vector<ofxUIWidget*>{slider, pad}));
}

// Both widgets stay on the canvas, but lookup by the shared name returns the one added last.
TEST_F(CanvasIndex, LaterWidgetTakesTheNameOver) {
  ofxUICanvas canvas(0, 0, 400, 400);
  auto* first = canvas.addSlider("SAME", 0, 1, 0, 100, 15);
  auto* second = canvas.addSlider("SAME", 0, 1, 0, 100, 15);
  EXPECT_NE(first, second);
  EXPECT_EQ(canvas.getWidget("SAME"), second);
}

using CanvasPlacement = GuiTest;

// Row positions are relative to the canvas: the first row starts at 8, 8 and each later row starts
// 8 below the previous row's padded rectangle, all at x 8.
TEST_F(CanvasPlacement, RowsGoDownEightPixelsApart) {
  ofxUICanvas canvas(50, 60, 300, 900);
  auto* a = canvas.addSpacer(200, 2);
  auto* b = canvas.addSlider("S", 0, 1, 0, 200, 15);
  auto* c = canvas.add2DPad("P", {0, 1}, {0, 1}, {0, 0}, 200, 100);
  auto* d = canvas.addWidgetPosition(new ofxUILabel("L", gui::FontMedium), OFX_WIDGET_POSITION_DOWN,
                                     OFX_WIDGET_ALIGN_LEFT, false);
  EXPECT_EQ(a->getRect(), ofRectangle(8, 8, 200, 2));
  for (ofxUIWidget* w : std::vector<ofxUIWidget*>{b, c, d}) EXPECT_EQ(w->getRect().x, 8.0f);
  EXPECT_EQ(b->getRect().y, a->getPaddingRect().getMaxY() + 8);
  EXPECT_EQ(c->getRect().y, b->getPaddingRect().getMaxY() + 8);
  EXPECT_EQ(d->getRect().y, c->getPaddingRect().getMaxY() + 8);
  // Relative to the canvas: on screen the canvas's corner is added.
  EXPECT_EQ(a->getScreenRect(), ofRectangle(58, 68, 200, 2));
}

// With padding 4 the padded rectangle starts at 4, 4, is 200 + 8 wide and covers the bar, one
// padding gap, the label and 4 above and below; for a label 10 high that is 15 + 4 + 10 + 8 = 37.
TEST_F(CanvasPlacement, PaddedRectangleOfSliderReachesOverItsLabel) {
  ofxUICanvas canvas(0, 0, 300, 900);
  auto* s = canvas.addSlider("S", 0, 1, 0, 200, 15);
  const ofRectangle label = s->getLabelWidget()->getScreenRect();
  // Without a label height the height check below would pass even if the label took no room.
  ASSERT_GT(label.height, 0.0f);
  EXPECT_EQ(label.y, s->getRect().y + 15 + 4);  // one padding under the bar
  EXPECT_EQ(s->getPaddingRect(), ofRectangle(4, 4, 208, 15 + 4 + label.height + 8));
}

// Padding 30 around a 200 by 0 gap at 8, 8 gives -22, -22 and 260 by 60; the padded bottom is 38,
// so the label's row starts at 38 + 8 = 46.
TEST_F(CanvasPlacement, PaddedGapLeavesRoomAboveAndBelow) {
  ofxUICanvas canvas(0, 0, 300, 900);
  auto* gap = new ofxUISpacer(0, 0, 200, 0);
  gap->setPadding(30);
  canvas.addWidgetPosition(gap, OFX_WIDGET_POSITION_DOWN, OFX_WIDGET_ALIGN_LEFT, false);
  auto* label = canvas.addWidgetPosition(new ofxUILabel("FLOWER", gui::FontMedium), OFX_WIDGET_POSITION_DOWN,
                                         OFX_WIDGET_ALIGN_LEFT, false);
  EXPECT_EQ(gap->getPaddingRect(), ofRectangle(-22, -22, 260, 60));
  EXPECT_EQ(label->getRect().y, 46.0f);
}

// addWidget keeps the given y of 300; re-adding with the last argument true moves that same widget
// under the first row without listing it a second time.
TEST_F(CanvasPlacement, ReAddOnlyPlacesAWidgetAddedBefore) {
  ofxUICanvas canvas(0, 0, 300, 900);
  auto* first = canvas.addSpacer(200, 10);
  auto* second = canvas.addWidget(new ofxUISpacer(100, 300, 200, 10));
  EXPECT_EQ(second->getRect().y, 300.0f);
  canvas.addWidgetPosition(second, OFX_WIDGET_POSITION_DOWN, OFX_WIDGET_ALIGN_LEFT, true);
  EXPECT_EQ(second->getRect(), ofRectangle(8, first->getPaddingRect().getMaxY() + 8, 200, 10));
  EXPECT_EQ(canvas.getWidgets().size(), 2u);
}

// Unlike addSpacer or addSlider, addWidget does not place the widget in a row; its own x, y and
// width stand.
TEST_F(CanvasPlacement, AddWidgetKeepsTheWidgetsOwnPosition) {
  ofxUICanvas canvas(0, 0, 1024, 768);
  auto* b = canvas.addWidget(new ofxUILabelButton(190, 70, 150, false, "EXPORT", gui::FontMedium));
  EXPECT_EQ(b->getRect().x, 190.0f);
  EXPECT_EQ(b->getRect().y, 70.0f);
  EXPECT_EQ(b->getRect().width, 150.0f);
}

using CanvasLooks = GuiTest;

// Colours are copied at the moment of adding: the earlier slider keeps the back colour of a
// freshly built slider, while the later one and its label take the colours set before it was
// added.
TEST_F(CanvasLooks, AddedWidgetsTakeTheCanvasColoursAtTheTimeOfAdding) {
  ofxUICanvas canvas(0, 0, 300, 900);
  auto* before = canvas.addSlider("BEFORE", 0, 1, 0, 200, 15);
  canvas.setColorBack(ofColor(0, 0, 0, 127));
  canvas.setColorFill(ofColor(1, 2, 3, 4));
  auto* after = canvas.addSlider("AFTER", 0, 1, 0, 200, 15);
  EXPECT_EQ(after->getColorBack(), ofColor(0, 0, 0, 127));
  EXPECT_EQ(after->getColorFill(), ofColor(1, 2, 3, 4));
  EXPECT_EQ(after->getLabelWidget()->getColorBack(), ofColor(0, 0, 0, 127));
  EXPECT_EQ(before->getColorBack(), ofxUISlider("X", 0, 1, 0, 1, 1).getColorBack());
}

TEST_F(CanvasLooks, DefaultFillIsTranslucentWhite) {
  ofxUICanvas canvas(0, 0, 300, 900);
  EXPECT_EQ(canvas.addSpacer(200, 2)->getColorFill(), ofColor(255, 255, 255, 200));
}

// Large, medium and small load at 10, 8 and 6 points; each is compared with a reference loaded
// from the same file at 150 dpi by the box of one text, which a different size or dpi would
// change.
TEST_F(CanvasLooks, LoadsThePanelFontThreeTimesAt150Dpi) {
  ofxUICanvas canvas(0, 0, 300, 900);
  const gui::FontSet& fonts = canvas.getFonts();
  const std::pair<ofTrueTypeFont*, int> expected[] = {{fonts.large, 10}, {fonts.medium, 8}, {fonts.small, 6}};
  for (const auto& [font, points] : expected) {
    ASSERT_TRUE(font->isLoaded()) << points;
    EXPECT_EQ(font->getSize(), points);
    ofTrueTypeFont reference;
    reference.loadFont("GUI/NewMedia Fett.ttf", points, true, true, false, 0.3f, 150);
    EXPECT_EQ(font->getStringBoundingBox("SIZE: 0.20", 0, 0), reference.getStringBoundingBox("SIZE: 0.20", 0, 0));
  }
}

// The canvas has no widgets, so the only rectangle drawn must be its filled back, covering exactly
// its own rectangle in the back colour.
TEST_F(CanvasLooks, DrawsItsBackOverItsRectangleUnlessTurnedOff) {
  ofxUICanvas canvas(819.2f, 100, 204.8f, 1400);
  canvas.setColorBack(ofColor(0, 0, 0, 127));
  ofNotifyDraw();
  auto rects = rc.recorder.ofKind(Primitive::Rect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(ofRectangle(rects[0].x, rects[0].y, rects[0].w, rects[0].h), ofRectangle(819.2f, 100, 204.8f, 1400));
  EXPECT_EQ(rects[0].paint.color, ofColor(0, 0, 0, 127));
  EXPECT_TRUE(rects[0].paint.fill);

  // Clearing the recorder keeps the first draw's rectangle from counting in the second check.
  rc.recorder.reset();
  canvas.setDrawBack(false);
  ofNotifyDraw();
  EXPECT_TRUE(rc.recorder.ofKind(Primitive::Rect).empty());
}

// A colour and no-fill set before drawing must still hold afterwards, so a widget that sets its
// own colour or fill has to put the old style back.
TEST_F(CanvasLooks, DrawingLeavesTheStyleAsItFoundIt) {
  ofxUICanvas canvas(0, 0, 300, 900);
  canvas.addSlider("S", 0, 1, 0.5f, 200, 15);
  ofSetColor(10, 20, 30, 40);
  ofNoFill();
  ofNotifyDraw();
  EXPECT_EQ(rc.context().style.color, ofColor(10, 20, 30, 40));
  EXPECT_FALSE(ofGetFill());
}

}  // namespace
