/*
 * A slider keeps value_ in 0..1 and derives scaledValue_ from it. setValue, a pointer take and an
 * arrow key all pass through setNormalized, which clamps, and then through updateLabel.
 */
#include "ofx_ui_slider.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/of_constants.h"
#include "core/of_math.h"

ofxUISlider::ofxUISlider(std::string name, float min, float max, float value, float w, float h, float x, float y)
    : gui::LabelledWidget(std::move(name)), min_(min), max_(max) {
  rect_.set(x, y, w, h);
  setValue(value);
  placeLabel();
}

void ofxUISlider::setValue(float value) {
  // With range 100..400, a value of 250 gives 0.5 and scaled 250, and 500 clamps to 1 and scaled
  // 400.
  setNormalized(ofMap(value, min_, max_, 0.0f, 1.0f, true));
  updateLabel();
}

void ofxUISlider::setNormalized(float v) {
  value_ = v;
  scaledValue_ = ofMap(value_, 0.0f, 1.0f, min_, max_, true);
}

void ofxUISlider::updateLabel() {
  char number[64];
  std::snprintf(number, sizeof(number), "%.2f", scaledValue_);
  label_->setLabel(name_ + ": " + number);
}

void ofxUISlider::takePointer(float x, float) {
  setNormalized(fractionX(x));
  updateLabel();
}

void ofxUISlider::keyPressed(int key) {
  if (!isHovered()) return;
  // With range 1..10 the step is 0.9, so Up from 5.5 gives 6.4, which is 0.6 normalised; other
  // keys return without firing.
  const float step = 0.1f * std::fabs(max_ - min_);
  float scaled = ofMap(value_, 0.0f, 1.0f, min_, max_, true);
  if (key == OF_KEY_UP || key == OF_KEY_RIGHT)
    scaled += step;
  else if (key == OF_KEY_LEFT || key == OF_KEY_DOWN)
    scaled -= step;
  else
    return;
  setNormalized(ofMap(scaled, min_, max_, 0.0f, 1.0f, true));
  updateLabel();
  triggerEvent(this);
}

void ofxUISlider::draw() {
  const ofRectangle r = getScreenRect();
  if (drawBack_) paintRect(r, colorBack_);
  if (drawFill_) {
    const bool lit = isHovered() || isPressed();
    // The fill width follows the normalised value: 0.5 fills half the bar.
    paintRect({r.x, r.y, r.width * value_, r.height}, lit ? colorFillHighlight_ : colorFill_);
  }
  if (isHovered()) paintRect(r, colorOutlineHighlight_, false);
  label_->draw();
}
