#include "ofx_ui_label.h"

#include <utility>

#include "graphics/of_graphics.h"

ofxUILabel::ofxUILabel(std::string name, int size) : ofxUILabel(name, name, size) {}

ofxUILabel::ofxUILabel(std::string name, std::string text, int size)
    : ofxUIWidget(std::move(name)), text_(std::move(text)), size_(size) {}

void ofxUILabel::setLabel(const std::string& text) {
  // The write-back renews every value label on every motion of a drag; an unchanged text
  // keeps its measured box.
  if (text == text_ && font_) return;
  text_ = text;
  fitToText();
}

float ofxUILabel::measureWidth(const std::string& text) const {
  return font_ ? font_->getStringBoundingBox(text, 0, 0).width : 0.0f;
}

void ofxUILabel::setFonts(const gui::FontSet& fonts) {
  font_ = fonts.forSize(size_);
  fitToText();
}

void ofxUILabel::fitToText() {
  if (!font_) return;
  textBox_ = font_->getStringBoundingBox(text_, 0, 0);
  rect_.width = textBox_.width;
  rect_.height = textBox_.height;
}

void ofxUILabel::draw() { drawText(colorFill_); }

void ofxUILabel::drawText(const ofColor& color) const {
  if (!font_) return;
  const ofRectangle r = getScreenRect();
  ofSetColor(color);
  // The box's top left lands on the rectangle's, whatever the text's ascent.
  font_->drawString(text_, r.x - textBox_.x, r.y - textBox_.y);
}
