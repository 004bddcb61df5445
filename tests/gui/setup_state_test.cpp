// The application's flags as setup leaves them: no export asked for, the panel hidden, and the
// mouse taken as held until the first release (so no button acts before a real click).
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace {

using namespace gui_testing;

class AfterSetup : public AppTest {};

TEST_F(AfterSetup, NoExportPanelHiddenMouseTakenAsHeld) {
  start();
  EXPECT_FALSE(app->exportRequested);
  EXPECT_TRUE(app->mouseDown);
  EXPECT_FALSE(app->panelVisible);
}

}  // namespace
