// The panel's value labels, at their widest, end inside the widget column (188.8 pixels from
// x 827.2, so before x 1016) with the program's own font, and the buttons keep their names.
#include <gtest/gtest.h>

#include <string>

#include "app_fixture.h"

namespace {

using namespace gui_testing;

constexpr float kColumnRight = 819.2f + 8 + 188.8f;

using LabelFit = AppTest;

// Each slider dragged to both ends: the longest texts its label takes ("COLOR DELTA: -127.00",
// "PETAL SPLIT ANGLE: 45.00").
TEST_F(LabelFit, SliderLabelsAtBothEndsOfTheirRanges) {
  start();
  showPanel();
  for (ofxUIWidget* w : app->paramCanvas->getWidgets()) {
    auto* slider = dynamic_cast<ofxUISlider*>(w);
    if (!slider) continue;
    const ofRectangle r = slider->getScreenRect();
    for (float x : {r.x - 20, r.getMaxX() + 20}) {
      const ofPoint m = middleOf(slider);
      send({press(m.x, m.y), drag(x, m.y), release(x, m.y)});
      ofxUILabel* label = slider->getLabelWidget();
      ASSERT_GT(label->getRect().width, 0.0f) << "no font";
      // The box follows the text, however often the write-back sets it.
      EXPECT_EQ(label->getRect().width, label->measureWidth(label->getLabel())) << label->getLabel();
      EXPECT_LE(label->getScreenRect().getMaxX(), kColumnRight) << label->getLabel();
    }
  }
}

// A key step may carry a pad one step outside its range, and the pad shows that until the
// write-back brings it back: the widest texts a pad's label takes.
TEST_F(LabelFit, PadLabelsOneStepOutsideTheirRanges) {
  start();
  for (const char* name : {"CENTRE CURVE", "RIM CURVE"}) {
    ofxUILabel* label = panelWidget<ofxUI2DPad>(name)->getLabelWidget();
    for (const char* numbers : {"-0.10, -0.10", "-0.10, 1.10", "1.10, -0.10"}) {
      label->setLabel(std::string(name) + ": " + numbers);
      EXPECT_LE(label->getScreenRect().getMaxX(), kColumnRight) << label->getLabel();
    }
  }
}

TEST_F(LabelFit, ButtonsShowTheirWholeNames) {
  start();
  for (const char* name : {"GENERATE", "EXPORT"}) EXPECT_EQ(button(name)->getLabelWidget()->getLabel(), name);
}

}  // namespace
