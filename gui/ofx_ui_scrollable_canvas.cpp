/*
 * Moves the canvas's own rectangle to scroll it. A press on the background starts a drag that
 * shifts the rectangle by each pointer motion and records that motion as speed. Each update when
 * no drag is held, a ScrollMotion per enabled axis coasts the rectangle and springs it back into
 * the scroll area.
 */
#include "ofx_ui_scrollable_canvas.h"

ofxUIScrollableCanvas::ofxUIScrollableCanvas(float x, float y, float w, float h) : ofxUICanvas(x, y, w, h) {
  setScrollArea(x, y, w, h);
}

void ofxUIScrollableCanvas::setScrollArea(float x, float y, float w, float h) {
  scrollArea_.set(x, y, w, h);
  scrollAreaHalfWidth_ = w * 0.5f;
  scrollAreaHalfHeight_ = h * 0.5f;
}

void ofxUIScrollableCanvas::setScrollableDirections(bool horizontal, bool vertical) {
  scrollX_ = horizontal;
  scrollY_ = vertical;
}

void ofxUIScrollableCanvas::onUpdate(ofEventArgs& args) {
  ofxUICanvas::onUpdate(args);
  if (dragging_) return;  // the pointer holds it
  if (scrollX_) rect_.x = motionX_.step(rect_.x, rect_.width, scrollArea_.x, scrollArea_.width);
  if (scrollY_) rect_.y = motionY_.step(rect_.y, rect_.height, scrollArea_.y, scrollArea_.height);
}

void ofxUIScrollableCanvas::onMousePressed(ofMouseEventArgs& args) {
  // Zeroing the speeds first lets any press catch coasting content, even one that starts no drag.
  motionX_.stop();
  motionY_.stop();
  ofxUICanvas::onMousePressed(args);
  if (!rect_.inside(args.x, args.y)) return;
  // A press on a widget that keeps the pointer, such as a slider, must not scroll the canvas under
  // it.
  for (ofxUIWidget* w : getWidgets())
    if (w->capturesDrag() && w->isHit(args.x, args.y)) return;
  dragging_ = true;
  hasLastPointer_ = false;
}

void ofxUIScrollableCanvas::onMouseDragged(ofMouseEventArgs& args) {
  ofxUICanvas::onMouseDragged(args);
  if (!dragging_) return;
  // The first motion after a press only records the pointer. For example, a last motion of 8 px
  // down leaves a speed of 8 that the next update starts coasting from.
  if (hasLastPointer_) {
    const float dx = args.x - lastX_;
    const float dy = args.y - lastY_;
    if (scrollX_) {
      rect_.x += dx;
      motionX_.dragged(dx);
    }
    if (scrollY_) {
      rect_.y += dy;
      motionY_.dragged(dy);
    }
  }
  lastX_ = args.x;
  lastY_ = args.y;
  hasLastPointer_ = true;
}

void ofxUIScrollableCanvas::onMouseReleased(ofMouseEventArgs& args) {
  ofxUICanvas::onMouseReleased(args);
  dragging_ = false;
}
