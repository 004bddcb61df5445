/*
 * A plain rectangle that is filled but has no back by default.
 */
#include "ofx_ui_spacer.h"

ofxUISpacer::ofxUISpacer(float x, float y, float w, float h) : ofxUIWidget("SPACER") { init(x, y, w, h); }

void ofxUISpacer::init(float x, float y, float w, float h) {
  rect_.set(x, y, w, h);
  drawBack_ = false;
  drawFill_ = true;
}

void ofxUISpacer::draw() {
  const ofRectangle r = getScreenRect();
  if (drawBack_) paintRect(r, colorBack_);
  if (drawFill_) paintRect(r, colorFill_);
}
