// GENERATE and EXPORT act on the release of a completed click and on nothing else: the
// application's mouse-down flag, set before the canvases see a press or drag and cleared before
// they see a release, is what tells the button's events apart.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app_fixture.h"

namespace {

using namespace gui_testing;

class ButtonClick : public AppTest {
protected:
  // The snapshot is taken after the ten updates, so whatever those opening frames change is
  // already in before and only changes made by a test's own input count as a new flower.
  ButtonClick() {
    start();
    for (int i = 0; i < 10; ++i) ofNotifyUpdate();  // opening: a new flower starts again at 0
    before = flowerOf(*app);
  }
  // Compares the whole flower vector with the snapshot, so a change in any element counts; the
  // snapshot is never refreshed, so after a first new flower this keeps returning true.
  bool newFlower() const { return flowerOf(*app) != before; }
  ofPoint middle(const char* name) const { return middleOf(button(name)); }

  std::vector<float> before;
};

// The press raises one event with value 1 and the release a second with value 0, but
// exportRequested turns true only after the release, and an export must leave the flower as it
// was.
TEST_F(ButtonClick, ExportRaisesTwoEventsAndOnlyTheReleaseRequests) {
  EventRecorder events(app->buttonCanvas);
  const ofPoint e = middle("EXPORT");
  send(press(e.x, e.y));
  EXPECT_EQ(events.events.size(), 1u);
  EXPECT_FALSE(app->exportRequested);
  send(release(e.x, e.y));
  EXPECT_EQ(events.events, (std::vector<Fired>{{"EXPORT", {1}}, {"EXPORT", {0}}}));
  EXPECT_TRUE(app->exportRequested);
  EXPECT_FALSE(newFlower());
}

// Drags while held, even a few pixels either side of the button, must not request an export, and a
// GENERATE press with a drag but no release must not make a flower.
TEST_F(ButtonClick, AHeldPressActsOnNeither) {
  const ofPoint e = middle("EXPORT"), g = middle("GENERATE");
  send({press(e.x, e.y), drag(e.x + 5, e.y + 2), drag(e.x - 5, e.y)});
  EXPECT_FALSE(app->exportRequested);
  // The EXPORT hold is released first so the GENERATE press starts a click of its own; after this
  // only the flower is checked.
  send({release(e.x, e.y), press(g.x, g.y), drag(g.x + 5, g.y)});
  EXPECT_FALSE(newFlower());
}

// No frame runs between or after the clicks, so nothing takes up the first request before the
// second one arrives.
TEST_F(ButtonClick, TwoClicksOnExportBeforeAFrameLeaveOneRequest) {
  const ofPoint e = middle("EXPORT");
  send({press(e.x, e.y), release(e.x, e.y)});
  EXPECT_TRUE(app->exportRequested);
  send({press(e.x, e.y), release(e.x, e.y)});
  EXPECT_TRUE(app->exportRequested);  // a flag, not a count
}

// One case: the name gtest shows for it, the mouse button code given to press, drag and release,
// and whether the panel is shown before clicking.
struct ClickCase {
  const char* name;
  int button;
  bool panelShown;
  // Lets gtest print a failing case by its name instead of as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << c.name; }
};

class CompletedClick : public ButtonClick, public ::testing::WithParamInterface<ClickCase> {};

// The three-pixel drag keeps the pointer on GENERATE, so neither press nor drag may act; the
// release there completes the click, gives a new flower and leaves bloom at zero. Example:
// RightPanelShown shows the panel, then presses, drags and releases with button 2.
TEST_P(CompletedClick, OnGenerateGivesANewFlowerAtTheRelease) {
  // With the panel shown its canvas gets the same mouse input, and the click must still reach
  // GENERATE.
  if (GetParam().panelShown) showPanel();
  const ofPoint g = middle("GENERATE");
  const int b = GetParam().button;
  send({press(g.x, g.y, b), drag(g.x + 3, g.y, b)});
  EXPECT_FALSE(newFlower());
  send(release(g.x + 3, g.y, b));
  EXPECT_TRUE(newFlower());
  EXPECT_EQ(app->bloom, 0.0f);
}

// Any button of the mouse, whether or not the panel listens too.
INSTANTIATE_TEST_SUITE_P(Buttons, CompletedClick,
                         ::testing::Values(ClickCase{"Left", 0, false}, ClickCase{"Middle", 1, false},
                                           ClickCase{"Right", 2, false}, ClickCase{"LeftPanelShown", 0, true},
                                           ClickCase{"RightPanelShown", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way of cancelling a GENERATE click after the press and the drag 60 pixels below the middle:
// further drags and the release point, both as offsets.
struct CancelCase {
  const char* name;
  std::vector<ofPoint> dragsAfterLeaving;  // offsets from the button's middle
  ofPoint releaseAt;
  friend std::ostream& operator<<(std::ostream& out, const CancelCase& c) { return out << c.name; }
};

class DraggedOff : public ButtonClick, public ::testing::WithParamInterface<CancelCase> {};

// Every case leaves the button with the first drag, so the recorder must hold only the press and
// leave events, and the release, wherever it lands, may neither raise an event nor make a flower.
TEST_P(DraggedOff, GenerateGivesNoNewFlower) {
  EventRecorder events(app->buttonCanvas);
  const ofPoint g = middle("GENERATE");
  send({press(g.x, g.y), drag(g.x, g.y + 60)});
  for (const ofPoint& d : GetParam().dragsAfterLeaving) send(drag(g.x + d.x, g.y + d.y));
  send(release(g.x + GetParam().releaseAt.x, g.y + GetParam().releaseAt.y));
  EXPECT_FALSE(newFlower());
  // The press and the drag off it; nothing at the release.
  EXPECT_EQ(events.events, (std::vector<Fired>{{"GENERATE", {1}}, {"GENERATE", {0}}}));
}

// Examples: ReleasedBackOverIt releases at (0, 0) straight from (0, 60);
// DraggedBackOntoItThenReleased passes (0, 30) and (0, 0) first; ReleasedOverExport drags and
// releases 170 pixels to the right.
INSTANTIATE_TEST_SUITE_P(Releases, DraggedOff,
                         ::testing::Values(CancelCase{"ReleasedOffIt", {}, {0, 60}},
                                           CancelCase{"ReleasedBackOverIt", {}, {0, 0}},
                                           CancelCase{"DraggedBackOntoItThenReleased", {{0, 30}, {0, 0}}, {0, 0}},
                                           CancelCase{"ReleasedOverExport", {{170, 0}}, {170, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each press lands 80 pixels below a button before dragging onto it and releasing at its middle; a
// click that did not start on a button must raise no button event at all.
TEST_F(ButtonClick, APressOutsideAButtonReleasedOverItDoesNothing) {
  EventRecorder events(app->buttonCanvas);
  for (const char* name : {"GENERATE", "EXPORT"}) {
    const ofPoint b = middle(name);
    send({press(b.x, b.y + 80), drag(b.x, b.y + 40), drag(b.x, b.y), release(b.x, b.y)});
  }
  EXPECT_TRUE(events.events.empty());
  EXPECT_FALSE(newFlower());
  EXPECT_FALSE(app->exportRequested);
}

// Button 0 stays down while button 2 is pressed and released; that release alone gives the new
// flower, and the later release of button 0 must leave that flower unchanged.
TEST_F(ButtonClick, ASecondMouseButtonsReleaseOnHeldGenerateActsAndTheFirstsReleaseNot) {
  const ofPoint g = middle("GENERATE");
  send({press(g.x, g.y, 0), press(g.x, g.y, 2)});
  EXPECT_FALSE(newFlower());
  send(release(g.x, g.y, 2));
  EXPECT_TRUE(newFlower());
  // A fresh snapshot is needed because newFlower would stay true after the first change and could
  // not show a second one.
  const std::vector<float> second = flowerOf(*app);
  send(release(g.x, g.y, 0));
  EXPECT_EQ(flowerOf(*app), second);
}

}  // namespace
