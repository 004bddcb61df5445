/*
 * A push button that owns a child label, parented to itself and centred on its face. setFonts
 * gives the label its font and then fits it, which trims the shown text and sets the button's
 * height. Press, drag-off and release each set value_ and fire, while pressed_ tracks whether the
 * press is still live.
 */
#include "ofx_ui_label_button.h"

#include <utility>

#include "core/of_log.h"

ofxUILabelButton::ofxUILabelButton(float x, float y, float w, bool value, std::string name, int size)
    : ofxUIWidget(std::move(name)), value_(value), label_(std::make_unique<ofxUILabel>(name_ + " LABEL", name_, size)) {
  ofLogWarning() << "OFXUILABELBUTTON: DON'T USE THIS CONSTRUCTOR. THIS WILL BE REMOVED ON FUTURE RELEASES.";
  rect_.set(x, y, w, 0);
  label_->setParent(this);
}

void ofxUILabelButton::setFonts(const gui::FontSet& fonts) {
  label_->setFonts(fonts);
  fitLabel();
}

void ofxUILabelButton::fitLabel() {
  std::string text = name_;
  while (!text.empty() && label_->measureWidth(text) + 2 * label_->getPadding() > rect_.width) text.pop_back();
  label_->setLabel(text);
  const ofRectangle& label = label_->getRect();
  // With padding 5 on both widgets and a label 12 high, the height is 10 + 12 + 10 = 32.
  rect_.height = 2 * padding_ + label.height + 2 * label_->getPadding();
  label_->getRect().x = (rect_.width - label.width) / 2;
  label_->getRect().y = (rect_.height - label.height) / 2;
}

void ofxUILabelButton::mouseMoved(float x, float y) { hovered_ = isHit(x, y); }

void ofxUILabelButton::mouseDragged(float x, float y, int) {
  // Only a live press leaving the button cancels it, firing once with value_ false; the later
  // release fires nothing because pressed_ is already false.
  if (!pressed_ || isHit(x, y)) return;
  value_ = false;
  pressed_ = false;
  triggerEvent(this);
}

void ofxUILabelButton::mousePressed(float x, float y, int) {
  if (!isHit(x, y)) return;
  value_ = true;
  pressed_ = true;
  triggerEvent(this);
}

void ofxUILabelButton::mouseReleased(float x, float y, int) {
  hovered_ = isHit(x, y);
  if (!pressed_) return;
  value_ = false;
  triggerEvent(this);
  pressed_ = false;
}

void ofxUILabelButton::draw() {
  const ofRectangle r = getScreenRect();
  if (drawBack_) paintRect(r, colorBack_);
  if (value_ && drawFill_) paintRect(r, colorFill_);
  if (hovered_) paintRect(r, colorOutlineHighlight_, false);
  // White on white would vanish: a pressed face shows its text in the back colour.
  label_->drawText(value_ ? colorBack_ : colorFill_);
}
