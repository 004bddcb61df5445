// ofxUISpacer: a bar in the fill colour that separates rows; at height 0 with a large
// padding it is an invisible gap. Relies on ofxUIWidget; never fires, ignores input.
#pragma once

#include "ofx_ui_widget.h"

class ofxUISpacer : public ofxUIWidget {
public:
  // Pixels, relative to the canvas it is added to (placement usually moves it).
  ofxUISpacer(float x, float y, float w, float h);
  void init(float x, float y, float w, float h);

  void draw() override;
};
