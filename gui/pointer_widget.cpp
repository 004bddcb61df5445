/*
 * Maps the mouse to a three-state Normal, Over or Down machine. Only a press on the widget enters
 * Down, and only while Down do drag and release call takePointer and fire.
 */
#include "pointer_widget.h"

#include "core/of_math.h"

namespace gui {

void PointerWidget::mouseMoved(float x, float y) { state_ = isHit(x, y) ? State::Over : State::Normal; }

void PointerWidget::mouseDragged(float x, float y, int) {
  // A drag not begun on the widget ends any hover and takes nothing.
  if (state_ != State::Down) {
    state_ = State::Normal;
    return;
  }
  takePointer(x, y);
  triggerEvent(this);
}

void PointerWidget::mousePressed(float x, float y, int) {
  if (!isHit(x, y)) return;
  state_ = State::Down;
  takePointer(x, y);
  triggerEvent(this);
}

void PointerWidget::mouseReleased(float x, float y, int) {
  if (state_ != State::Down) {
    state_ = State::Normal;
    return;
  }
  takePointer(x, y);
  // Hovered from here, so the arrow keys act on what was just clicked.
  state_ = State::Over;
  triggerEvent(this);
}

float PointerWidget::fractionX(float x) const {
  const ofRectangle r = getScreenRect();
  // With a rectangle at x 100 and 200 wide, x 150 gives 0.25 and x 50 clamps to 0.
  return ofClamp((x - r.x) / r.width, 0.0f, 1.0f);
}

float PointerWidget::fractionY(float y) const {
  const ofRectangle r = getScreenRect();
  return ofClamp((y - r.y) / r.height, 0.0f, 1.0f);
}

}  // namespace gui
