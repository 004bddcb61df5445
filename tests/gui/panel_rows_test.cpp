// The table of widget positions that the end-to-end tests aim at is the panel the program
// builds: every slider, pad and sampler, at its place once the panel stands at the top.
#include <gtest/gtest.h>

#include <string>

#include "app_fixture.h"
#include "panel_rows.h"

namespace {

using testing_support::kPanelRows;
using testing_support::PanelRow;

class PanelRows : public gui_testing::AppTest {};

TEST_F(PanelRows, TheEndToEndTablesRowsAreWhereThePanelPutsThem) {
  start();
  const float panelTop = app->paramCanvas->getRect().y;
  int rows = 0;
  for (const PanelRow& row : kPanelRows) {
    SCOPED_TRACE(row.name);
    ofxUIWidget* w = app->paramCanvas->getWidget(row.name);
    ASSERT_NE(w, nullptr);
    const bool kindMatches = row.kind == PanelRow::Slider  ? dynamic_cast<ofxUISlider*>(w) != nullptr
                             : row.kind == PanelRow::Pad   ? dynamic_cast<ofxUI2DPad*>(w) != nullptr
                                                           : dynamic_cast<ofxUIImageSampler*>(w) != nullptr;
    EXPECT_TRUE(kindMatches);
    const ofRectangle r = w->getScreenRect();
    EXPECT_NEAR(r.y - panelTop, row.top, 0.01f);
    EXPECT_NEAR(r.height, row.height, 0.01f);
    EXPECT_NEAR(r.x, testing_support::kTrackLeft, 0.01f);
    EXPECT_NEAR(r.width, testing_support::kTrackWidth, 0.01f);
    ++rows;
  }
  // Every slider, pad and sampler of the panel is in the table.
  int widgets = 0;
  for (ofxUIWidget* w : app->paramCanvas->getWidgets())
    if (dynamic_cast<ofxUISlider*>(w) || dynamic_cast<ofxUI2DPad*>(w) || dynamic_cast<ofxUIImageSampler*>(w))
      ++widgets;
  EXPECT_EQ(widgets, rows);
  EXPECT_EQ(app->paramCanvas->getRect().height, testing_support::kPanelHeight);
}

}  // namespace
