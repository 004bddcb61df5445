// ofxUI2DPad: an area whose point stands for two values, each in its own range, kept
// normalised to 0..1, with a value label under it ("NAME: 0.25, 0.80", named "NAME LABEL").
// Relies on gui::LabelledWidget for the mouse and the label, and on ofMap. The arrow keys are
// not limited to the area: a step may carry the point up to one step outside it.
#pragma once

#include <string>

#include "core/of_vec.h"
#include "labelled_widget.h"

class ofxUI2DPad : public gui::LabelledWidget {
public:
  // rangeX and rangeY hold the minimum in x and the maximum in y; value's z is ignored.
  ofxUI2DPad(std::string name, ofVec3f rangeX, ofVec3f rangeY, ofVec3f value, float w, float h, float x = 0,
             float y = 0);

  // Normalised: 0 at the left and top edges, 1 at the right and bottom ones.
  const ofVec3f& getValue() const { return value_; }
  const ofVec3f& getScaledValue() const { return scaledValue_; }
  const ofVec3f& getRangeX() const { return rangeX_; }
  const ofVec3f& getRangeY() const { return rangeY_; }
  // Clamps each coordinate into its range, normalises and renews the label; fires nothing.
  void setValue(ofVec3f value);
  virtual void updateLabel();

  // Arrow keys while hovered: left and right move x, up adds to y, down takes from y, by a
  // tenth of the smaller range.
  void keyPressed(int key) override;
  void draw() override;

protected:
  void takePointer(float x, float y) override;

private:
  void setNormalized(float x, float y);

  ofVec3f rangeX_, rangeY_;
  ofVec3f value_;        // normalised
  ofVec3f scaledValue_;  // the pad's own copy, in the ranges
};
