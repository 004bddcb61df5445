/*
 * Owns its widgets in the order they were added and indexes them by name, together with the labels
 * they carry. Each placed widget is stacked under the padded rectangle of the one before it. While
 * shown, it hands ten core events to every widget in order, and limits moves and presses to its
 * own rectangle. Widgets report back through triggerEvent, which the canvas passes on as
 * newGUIEvent.
 */
#include "ofx_ui_canvas.h"

#include <utility>

#include "graphics/of_graphics.h"
#include "ofx_ui_2d_pad.h"
#include "ofx_ui_slider.h"
#include "ofx_ui_spacer.h"

namespace {
const char* const kFontFile = "GUI/NewMedia Fett.ttf";
constexpr int kFontDpi = 150;
}  // namespace

ofxUICanvas::ofxUICanvas(float x, float y, float w, float h) : ofxUIWidget("CANVAS") {
  rect_.set(x, y, w, h);
  // Sizes 10, 8 and 6 at 150 dpi from the same face. fonts_ points at these members, so the set is
  // valid only while the canvas lives.
  fontLarge_.loadFont(kFontFile, 10, true, true, false, 0.3f, kFontDpi);
  fontMedium_.loadFont(kFontFile, 8, true, true, false, 0.3f, kFontDpi);
  fontSmall_.loadFont(kFontFile, 6, true, true, false, 0.3f, kFontDpi);
  fonts_ = {&fontLarge_, &fontMedium_, &fontSmall_};
  listen();
}

// Runs even when the canvas is hidden, so the event lists keep no pointer to a destroyed canvas.
ofxUICanvas::~ofxUICanvas() { stopListening(); }

void ofxUICanvas::listen() {
  ofCoreEvents& events = ofEvents();
  ofAddListener(events.update, this, &ofxUICanvas::onUpdate);
  ofAddListener(events.draw, this, &ofxUICanvas::onDraw);
  ofAddListener(events.exit, this, &ofxUICanvas::onExit);
  ofAddListener(events.mouseMoved, this, &ofxUICanvas::onMouseMoved);
  ofAddListener(events.mouseDragged, this, &ofxUICanvas::onMouseDragged);
  ofAddListener(events.mousePressed, this, &ofxUICanvas::onMousePressed);
  ofAddListener(events.mouseReleased, this, &ofxUICanvas::onMouseReleased);
  ofAddListener(events.windowResized, this, &ofxUICanvas::onWindowResized);
  ofAddListener(events.keyPressed, this, &ofxUICanvas::onKeyPressed);
  ofAddListener(events.keyReleased, this, &ofxUICanvas::onKeyReleased);
  listening_ = true;
}

void ofxUICanvas::stopListening() {
  ofCoreEvents& events = ofEvents();
  ofRemoveListener(events.update, this, &ofxUICanvas::onUpdate);
  ofRemoveListener(events.draw, this, &ofxUICanvas::onDraw);
  ofRemoveListener(events.exit, this, &ofxUICanvas::onExit);
  ofRemoveListener(events.mouseMoved, this, &ofxUICanvas::onMouseMoved);
  ofRemoveListener(events.mouseDragged, this, &ofxUICanvas::onMouseDragged);
  ofRemoveListener(events.mousePressed, this, &ofxUICanvas::onMousePressed);
  ofRemoveListener(events.mouseReleased, this, &ofxUICanvas::onMouseReleased);
  ofRemoveListener(events.windowResized, this, &ofxUICanvas::onWindowResized);
  ofRemoveListener(events.keyPressed, this, &ofxUICanvas::onKeyPressed);
  ofRemoveListener(events.keyReleased, this, &ofxUICanvas::onKeyReleased);
  listening_ = false;
}

void ofxUICanvas::setVisible(bool visible) {
  // The listening_ flag keeps listeners from being added or removed twice when the same visibility
  // is set again.
  visible_ = visible;
  if (visible && !listening_) listen();
  if (!visible && listening_) stopListening();
}

ofxUIWidget* ofxUICanvas::addWidget(ofxUIWidget* widget) {
  // The unique_ptr in the vector takes ownership, so the widget is deleted with the canvas.
  widgets_.emplace_back(widget);
  widget->setParent(this);
  adopt(widget);
  // Carried labels are adopted too, so getWidget finds them by name and they take the canvas
  // colours.
  for (ofxUIWidget* carried : widget->getEmbeddedWidgets()) adopt(carried);
  // Fonts come last; a LabelledWidget places its label again once it has them.
  widget->setFonts(fonts_);
  return widget;
}

void ofxUICanvas::adopt(ofxUIWidget* widget) {
  widget->copyColorsFrom(*this);
  // A second widget with the same name replaces the first in the index; both stay owned and drawn.
  byName_[widget->getName()] = widget;
}

ofxUIWidget* ofxUICanvas::addWidgetPosition(ofxUIWidget* widget, ofxWidgetPosition, ofxWidgetAlignment,
                                            bool reAdd) {
  if (!reAdd) addWidget(widget);
  const ofxUIWidget* previous = nullptr;
  // previous ends as the widget just before this one, or null for the first.
  for (const auto& w : widgets_) {
    if (w.get() == widget) break;
    previous = w.get();
  }
  ofRectangle& r = widget->getRect();
  r.x = gui::kWidgetSpacing;
  // Position and alignment are ignored. If the previous padded rectangle ends at 60, this widget
  // goes to x 8, y 68; any x and y given to the widget's constructor are overwritten.
  r.y = previous ? previous->getPaddingRect().getMaxY() + gui::kWidgetSpacing : gui::kWidgetSpacing;
  return widget;
}

ofxUISpacer* ofxUICanvas::addSpacer(float w, float h) {
  auto* spacer = new ofxUISpacer(0, 0, w, h);
  addWidgetPosition(spacer, OFX_WIDGET_POSITION_DOWN, OFX_WIDGET_ALIGN_LEFT);
  return spacer;
}

ofxUISlider* ofxUICanvas::addSlider(std::string name, float min, float max, float value, float w, float h, float x,
                                    float y) {
  auto* slider = new ofxUISlider(std::move(name), min, max, value, w, h, x, y);
  addWidgetPosition(slider, OFX_WIDGET_POSITION_DOWN, OFX_WIDGET_ALIGN_LEFT);
  return slider;
}

ofxUI2DPad* ofxUICanvas::add2DPad(std::string name, ofVec3f rangeX, ofVec3f rangeY, ofVec3f value, float w, float h,
                                  float x, float y) {
  auto* pad = new ofxUI2DPad(std::move(name), rangeX, rangeY, value, w, h, x, y);
  addWidgetPosition(pad, OFX_WIDGET_POSITION_DOWN, OFX_WIDGET_ALIGN_LEFT);
  return pad;
}

ofxUIWidget* ofxUICanvas::getWidget(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<ofxUIWidget*> ofxUICanvas::getWidgets() const {
  std::vector<ofxUIWidget*> all;
  for (const auto& w : widgets_) all.push_back(w.get());
  return all;
}

void ofxUICanvas::triggerEvent(ofxUIWidget* child) {
  // One record is reused for every event, so a listener that keeps it sees the widget of the
  // latest call.
  eventArgs_.widget = child;
  ofNotifyEvent(newGUIEvent, eventArgs_);
}

void ofxUICanvas::draw() {
  ofPushStyle();
  // Widgets paint after the background in the order added, so a later one covers an earlier one
  // where they overlap.
  ofSetRectMode(OF_RECTMODE_CORNER);
  if (drawBack_) paintRect(rect_, colorBack_);
  for (const auto& w : widgets_) w->draw();
  ofPopStyle();
}

void ofxUICanvas::onUpdate(ofEventArgs&) {}

void ofxUICanvas::onDraw(ofEventArgs&) { draw(); }

void ofxUICanvas::onExit(ofEventArgs&) {}

// Moves reach the widgets only while the pointer is over the canvas, so leaving the canvas
// keeps whatever a widget was hovering.
void ofxUICanvas::onMouseMoved(ofMouseEventArgs& args) {
  if (!rect_.inside(args.x, args.y)) return;
  for (const auto& w : widgets_) w->mouseMoved(args.x, args.y);
}

void ofxUICanvas::onMouseDragged(ofMouseEventArgs& args) {
  // Drags and releases reach the widgets wherever the pointer is, so a drag begun on the canvas
  // continues outside it.
  for (const auto& w : widgets_) w->mouseDragged(args.x, args.y, args.button);
}

// Each widget tests the press against its own rectangle.
void ofxUICanvas::onMousePressed(ofMouseEventArgs& args) {
  if (!rect_.inside(args.x, args.y)) return;
  for (const auto& w : widgets_) w->mousePressed(args.x, args.y, args.button);
}

void ofxUICanvas::onMouseReleased(ofMouseEventArgs& args) {
  for (const auto& w : widgets_) w->mouseReleased(args.x, args.y, args.button);
}

void ofxUICanvas::onWindowResized(ofResizeEventArgs& args) {
  for (const auto& w : widgets_) w->windowResized(args.width, args.height);
}

void ofxUICanvas::onKeyPressed(ofKeyEventArgs& args) {
  // Keys go to every widget unfiltered; each widget decides for itself, as the pad does by its
  // hover.
  for (const auto& w : widgets_) w->keyPressed(args.key);
}

void ofxUICanvas::onKeyReleased(ofKeyEventArgs& args) {
  for (const auto& w : widgets_) w->keyReleased(args.key);
}
