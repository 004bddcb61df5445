// gui::LabelledWidget: a pointer widget that carries its value as text in a label under it,
// in the small font, named after the widget with " LABEL" appended. The padded rectangle
// reaches over the label, so the next row is placed below it.
// Relies on gui::PointerWidget and ofxUILabel; what the text says is the subclass's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ofx_ui_label.h"
#include "pointer_widget.h"

namespace gui {

class LabelledWidget : public PointerWidget {
public:
  explicit LabelledWidget(std::string name);

  ofxUILabel* getLabelWidget() { return label_.get(); }
  ofRectangle getPaddingRect() const override;
  std::vector<ofxUIWidget*> getEmbeddedWidgets() override { return {label_.get()}; }
  void setFonts(const FontSet& fonts) override;

protected:
  // Call once the widget's own rectangle is set: the label goes one padding below it.
  void placeLabel();

  std::unique_ptr<ofxUILabel> label_;
};

}  // namespace gui
