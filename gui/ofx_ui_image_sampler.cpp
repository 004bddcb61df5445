/*
 * Samples the image's colour under a point kept as fractions of the area, and draws the image with
 * a crosshair there and a swatch of that colour.
 */
#include "ofx_ui_image_sampler.h"

#include <utility>

#include "graphics/of_graphics.h"

namespace {
constexpr float kSwatchSize = 8.0f;
}

ofxUIImageSampler::ofxUIImageSampler(float w, float h, ofImage_<unsigned char>* image, std::string name)
    : gui::PointerWidget(std::move(name)), image_(image) {
  rect_.set(0, 0, w, h);
  // Starts near the middle: w 101 gives 50/101, about 0.495.
  pick(static_cast<int>(w * 0.5f) / w, static_cast<int>(h * 0.5f) / h);
}

void ofxUIImageSampler::takePointer(float x, float y) { pick(fractionX(x), fractionY(y)); }

void ofxUIImageSampler::pick(float x, float y) {
  value_ = ofPoint(x, y, 0);
  // Truncated toward zero; an empty image answers every pixel with opaque white.
  const int column = static_cast<int>(x * (image_->getWidth() - 1));
  const int row = static_cast<int>(y * (image_->getHeight() - 1));
  color_ = image_->getColor(column, row);
}

void ofxUIImageSampler::draw() {
  const ofRectangle r = getScreenRect();
  // White, so the image is drawn in its own colours.
  ofSetColor(255);
  image_->draw(r.x, r.y, r.width, r.height);
  const float px = r.x + value_.x * r.width;
  const float py = r.y + value_.y * r.height;
  ofSetColor(colorBack_);
  ofLine(px, r.y, px, r.y + r.height);
  ofLine(r.x, py, r.x + r.width, py);
  paintRect({px - kSwatchSize / 2, py - kSwatchSize / 2, kSwatchSize, kSwatchSize}, color_);
}
