// ofxUILabelButton: a push button showing its name centred in one of the canvas's fonts.
// It is true while a press that began on it is held; it fires at that press, when the pointer
// is dragged off it (which cancels the click) and at the release of a press it still holds.
// Relies on ofxUIWidget and ofxUILabel; its height comes from the label once it has a font.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ofx_ui_label.h"
#include "ofx_ui_widget.h"

class ofxUILabelButton : public ofxUIWidget {
public:
  // Position and width in pixels; size is the label's gui::FontSize. Logs at warning level
  // that this constructor form is deprecated.
  ofxUILabelButton(float x, float y, float w, bool value, std::string name, int size);

  bool getValue() const { return value_; }
  ofxUILabel* getLabelWidget() { return label_.get(); }

  std::vector<ofxUIWidget*> getEmbeddedWidgets() override { return {label_.get()}; }
  // The height becomes twice the padding plus the label's padded height; a label wider than
  // the button loses characters from its end until it fits.
  void setFonts(const gui::FontSet& fonts) override;

  void mouseMoved(float x, float y) override;
  void mouseDragged(float x, float y, int button) override;
  void mousePressed(float x, float y, int button) override;
  void mouseReleased(float x, float y, int button) override;
  void draw() override;

private:
  void fitLabel();

  bool value_;
  bool pressed_ = false;  // a press began here and was not cancelled
  bool hovered_ = false;
  std::unique_ptr<ofxUILabel> label_;
};
