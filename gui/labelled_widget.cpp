/*
 * Owns a label placed one padding below the widget and stretches the padded rectangle down over
 * it.
 */
#include "labelled_widget.h"

#include <utility>

namespace gui {

LabelledWidget::LabelledWidget(std::string name)
    : PointerWidget(std::move(name)), label_(std::make_unique<ofxUILabel>(name_ + " LABEL", "", FontSmall)) {
  label_->setParent(this);
}

ofRectangle LabelledWidget::getPaddingRect() const {
  const ofRectangle& label = label_->getRect();
  const float top = rect_.y - padding_;
  // The label's y is relative to the widget: with y 100, height 20, padding 4 and a 10-pixel
  // label, the bottom is 138.
  const float bottom = rect_.y + label.y + label.height + padding_;
  return {rect_.x - padding_, top, rect_.width + 2 * padding_, bottom - top};
}

void LabelledWidget::setFonts(const FontSet& fonts) {
  label_->setFonts(fonts);
  placeLabel();
}

void LabelledWidget::placeLabel() {
  label_->getRect().x = 0;
  label_->getRect().y = rect_.height + padding_;
}

}  // namespace gui
