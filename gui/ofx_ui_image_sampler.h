// ofxUIImageSampler: a picture scaled into the widget's area from which a press or drag picks
// the colour under the pointer; it shows a cross-hair and a swatch of the pick, and no name.
// Relies on gui::PointerWidget and the toolkit's image, which it reads and never owns.
// An empty image draws nothing (the image logs why) and every pick is opaque white.
#pragma once

#include <string>

#include "core/of_vec.h"
#include "graphics/of_image.h"
#include "pointer_widget.h"

class ofxUIImageSampler : public gui::PointerWidget {
public:
  // Pixels; the image must outlive the sampler. The first pick is the middle of the area in
  // whole pixels.
  ofxUIImageSampler(float w, float h, ofImage_<unsigned char>* image, std::string name);

  // The picked position, 0..1 across and down the area (z 0).
  const ofPoint& getValue() const { return value_; }
  const ofColor& getColor() const { return color_; }

  void draw() override;

protected:
  void takePointer(float x, float y) override;

private:
  void pick(float x, float y);

  ofImage_<unsigned char>* image_;
  ofPoint value_;
  ofColor color_;
};
