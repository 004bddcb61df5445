// gui::PointerWidget: the mouse handling that sliders, 2D pads and colour samplers share:
// a press on the widget, the drag and the release of that press each take the pointer's
// position and fire; the hover state that the arrow keys need begins and ends here.
// Relies on ofxUIWidget; the value a position gives is the subclass's (takePointer).
#pragma once

#include <string>
#include <utility>

#include "ofx_ui_widget.h"

namespace gui {

class PointerWidget : public ofxUIWidget {
public:
  explicit PointerWidget(std::string name) : ofxUIWidget(std::move(name)) {}

  // Hovered: a move without a held button was last reported over it, or a press on it was
  // released; a later move elsewhere, any drag, any other release or a press on it ends it.
  bool isHovered() const { return state_ == State::Over; }
  // A press began on it and is still held.
  bool isPressed() const { return state_ == State::Down; }
  bool capturesDrag() const override { return true; }

  void mouseMoved(float x, float y) override;
  void mouseDragged(float x, float y, int button) override;
  void mousePressed(float x, float y, int button) override;
  void mouseReleased(float x, float y, int button) override;

protected:
  // Takes the value under the screen point (x, y), clamped to the widget's area.
  virtual void takePointer(float x, float y) = 0;
  // Where (x, y) lies across the widget, 0 at the left or top edge and 1 at the other, clamped.
  float fractionX(float x) const;
  float fractionY(float y) const;

private:
  enum class State { Normal, Over, Down };
  State state_ = State::Normal;
};

}  // namespace gui
