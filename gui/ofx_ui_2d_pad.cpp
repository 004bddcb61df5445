/*
 * Keeps the pad's point twice: normalised for drawing, and scaled into the ranges for the label
 * and the arrow keys. Every change goes through setNormalized, and updateLabel then renews the
 * text. Of the methods here, only keyPressed raises the canvas event; setValue and takePointer
 * raise none themselves.
 */
#include "ofx_ui_2d_pad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/of_constants.h"
#include "core/of_math.h"
#include "graphics/of_graphics.h"

namespace {
constexpr float kMarkerSize = 8.0f;
}

ofxUI2DPad::ofxUI2DPad(std::string name, ofVec3f rangeX, ofVec3f rangeY, ofVec3f value, float w, float h, float x,
                       float y)
    : gui::LabelledWidget(std::move(name)), rangeX_(rangeX), rangeY_(rangeY) {
  rect_.set(x, y, w, h);
  setValue(value);
  placeLabel();
}

void ofxUI2DPad::setValue(ofVec3f value) {
  // With a range of 0..10, 12 clamps to 10 and maps to 1, while 2.5 maps to 0.25 and scales back
  // to 2.5.
  const float x = ofClamp(value.x, rangeX_.x, rangeX_.y);
  const float y = ofClamp(value.y, rangeY_.x, rangeY_.y);
  setNormalized(ofMap(x, rangeX_.x, rangeX_.y, 0.0f, 1.0f), ofMap(y, rangeY_.x, rangeY_.y, 0.0f, 1.0f));
  updateLabel();
}

void ofxUI2DPad::setNormalized(float x, float y) {
  value_ = ofVec3f(x, y, 0);
  scaledValue_ = ofVec3f(ofMap(x, 0.0f, 1.0f, rangeX_.x, rangeX_.y), ofMap(y, 0.0f, 1.0f, rangeY_.x, rangeY_.y),
                         value_.z);
}

void ofxUI2DPad::updateLabel() {
  char numbers[96];
  std::snprintf(numbers, sizeof(numbers), "%.2f, %.2f", scaledValue_.x, scaledValue_.y);
  label_->setLabel(name_ + ": " + numbers);
}

void ofxUI2DPad::takePointer(float x, float y) {
  setNormalized(fractionX(x), fractionY(y));
  updateLabel();
}

void ofxUI2DPad::keyPressed(int key) {
  if (!isHovered()) return;
  // A tenth of the smaller span: ranges 0..10 and 0..2 give a step of 0.2.
  const float step = 0.1f * std::min(std::fabs(rangeX_.y - rangeX_.x), std::fabs(rangeY_.y - rangeY_.x));
  float x = scaledValue_.x;
  float y = scaledValue_.y;
  switch (key) {
    case OF_KEY_LEFT: x -= step; break;
    case OF_KEY_RIGHT: x += step; break;
    // In draw, y grows toward the bottom edge, so up moves the marker down on screen.
    case OF_KEY_UP: y += step; break;
    case OF_KEY_DOWN: y -= step; break;
    // Other keys change nothing and fire no event.
    default: return;
  }
  setNormalized(ofMap(x, rangeX_.x, rangeX_.y, 0.0f, 1.0f), ofMap(y, rangeY_.x, rangeY_.y, 0.0f, 1.0f));
  updateLabel();
  triggerEvent(this);
}

void ofxUI2DPad::draw() {
  const ofRectangle r = getScreenRect();
  if (drawBack_) paintRect(r, colorBack_);
  if (drawFill_) {
    const float px = r.x + value_.x * r.width;
    const float py = r.y + value_.y * r.height;
    ofSetColor(isHovered() || isPressed() ? colorFillHighlight_ : colorFill_);
    ofLine(px, r.y, px, r.y + r.height);
    ofLine(r.x, py, r.x + r.width, py);
    ofFill();
    // An 8-pixel square centred where the two lines cross.
    ofRect(px - kMarkerSize / 2, py - kMarkerSize / 2, kMarkerSize, kMarkerSize);
  }
  if (isHovered()) paintRect(r, colorOutlineHighlight_, false);
  label_->draw();
}
