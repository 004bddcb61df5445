// ofxUIScrollableCanvas: a canvas taller (or wider) than the room it scrolls in. Dragging its
// background moves it; released, it coasts, and near or past an edge of the scroll area it
// springs back so that its edge meets the area's edge (gui::ScrollMotion, once per update).
// Relies on ofxUICanvas; scrolls only while shown, since a hidden canvas hears no events.
#pragma once

#include "ofx_ui_canvas.h"
#include "scroll_motion.h"

class ofxUIScrollableCanvas : public ofxUICanvas {
public:
  // Pixels on screen; the scroll area starts as the canvas's own rectangle; vertical only.
  ofxUIScrollableCanvas(float x, float y, float w, float h);

  // The room the canvas scrolls in, in screen pixels.
  void setScrollArea(float x, float y, float w, float h);
  const ofRectangle& getScrollArea() const { return scrollArea_; }
  // Half the scroll area's width and height, kept with it.
  ofVec2f getScrollAreaHalfSize() const { return {scrollAreaHalfWidth_, scrollAreaHalfHeight_}; }
  void setScrollableDirections(bool horizontal, bool vertical);
  // The canvas's speed in pixels per frame along each axis.
  float getScrollSpeedX() const { return motionX_.speed(); }
  float getScrollSpeedY() const { return motionY_.speed(); }

protected:
  void onUpdate(ofEventArgs& args) override;
  void onMouseDragged(ofMouseEventArgs& args) override;
  void onMousePressed(ofMouseEventArgs& args) override;
  void onMouseReleased(ofMouseEventArgs& args) override;

private:
  ofRectangle scrollArea_;
  float scrollAreaHalfWidth_ = 0, scrollAreaHalfHeight_ = 0;
  bool scrollX_ = false, scrollY_ = true;
  gui::ScrollMotion motionX_, motionY_;
  bool dragging_ = false;        // a press on the background is held
  bool hasLastPointer_ = false;  // the drag's first motion only sets the pointer's last place
  float lastX_ = 0, lastY_ = 0;
};
