/*
 * The shared widget base. Rectangles are relative to the parent chain, and events climb that chain
 * by triggerEvent.
 */
#include "ofx_ui_widget.h"

#include <utility>

#include "graphics/of_graphics.h"
#include "ofx_ui_constants.h"

ofxUIWidget::ofxUIWidget(std::string name) : name_(std::move(name)), padding_(gui::kDefaultPadding) {}

ofRectangle ofxUIWidget::getScreenRect() const {
  ofRectangle r = rect_;
  // Adds each ancestor's offset: a widget at (10, 5) in a canvas at (800, 100) lands at (810,
  // 105).
  for (const ofxUIWidget* p = parent_; p; p = p->parent_) {
    r.x += p->rect_.x;
    r.y += p->rect_.y;
  }
  return r;
}

ofRectangle ofxUIWidget::getPaddingRect() const {
  return {rect_.x - padding_, rect_.y - padding_, rect_.width + 2 * padding_, rect_.height + 2 * padding_};
}

void ofxUIWidget::triggerEvent(ofxUIWidget* child) {
  // Without a parent, an event goes no further from here.
  if (parent_) parent_->triggerEvent(child);
}

void ofxUIWidget::copyColorsFrom(const ofxUIWidget& source) {
  colorBack_ = source.colorBack_;
  colorFill_ = source.colorFill_;
  colorFillHighlight_ = source.colorFillHighlight_;
  colorOutline_ = source.colorOutline_;
  colorOutlineHighlight_ = source.colorOutlineHighlight_;
}

void ofxUIWidget::paintRect(const ofRectangle& r, const ofColor& color, bool filled) {
  ofSetColor(color);
  // Leaves the fill mode set for whatever draws next.
  if (filled)
    ofFill();
  else
    ofNoFill();
  ofRect(r.x, r.y, r.width, r.height);
}
