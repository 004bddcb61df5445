// ofxUISlider: a horizontal bar holding a value within [min, max], kept normalised to 0..1,
// with a value label under it ("NAME: 12.34" in the small font, named "NAME LABEL").
// Relies on gui::LabelledWidget for the mouse and the label, and on ofMap. Leaves out
// vertical sliders: every slider here is wider than high.
#pragma once

#include <string>

#include "labelled_widget.h"

class ofxUISlider : public gui::LabelledWidget {
public:
  // value in the slider's range (clamped for the slider alone); pixels relative to the canvas.
  ofxUISlider(std::string name, float min, float max, float value, float w, float h, float x = 0, float y = 0);

  float getNormalizedValue() const { return value_; }  // 0 at the left end, 1 at the right
  float getScaledValue() const { return scaledValue_; }
  float getMin() const { return min_; }
  float getMax() const { return max_; }
  // Takes a value in the range (clamped), normalises it and renews the label; fires nothing.
  void setValue(float value);
  // The label text becomes the name, ": " and the scaled value with two decimals.
  virtual void updateLabel();

  // Arrow keys (356 to 359) while hovered step the scaled value by a tenth of the range.
  void keyPressed(int key) override;
  void draw() override;

protected:
  void takePointer(float x, float y) override;

private:
  void setNormalized(float v);

  float min_, max_;
  float value_ = 0;        // normalised
  float scaledValue_ = 0;  // the slider's own copy, in the range
};
