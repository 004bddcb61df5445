// Core events: the application's hook before the listeners, listeners in the order added,
// re-adding moves a listener to the end, removal during a notification takes effect at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/of_app_runner.h"
#include "core/of_base_app.h"
#include "core/of_context.h"
#include "core/of_events.h"

namespace {

// Shared log of every callback in call order, from the app and the listeners alike; SetUp clears
// it so each test starts empty.
std::vector<std::string> calls;

struct Listener {
  std::string name;
  // When set, this listener unregisters that other listener from keyPressed from inside its own
  // callback.
  Listener* removeOnKey = nullptr;
  void onKey(ofKeyEventArgs& a) {
    calls.push_back(name + ":" + std::to_string(a.key));
    // Removes a listener while keyPressed is still notifying; the test below expects the removed
    // one not to be called in the same notification.
    if (removeOnKey) ofRemoveListener(ofEvents().keyPressed, removeOnKey, &Listener::onKey);
  }
  void onMouse(ofMouseEventArgs& a) { calls.push_back(name + ":mouse " + std::to_string(a.x)); }
};

// Writes into the same log as the listeners, prefixed "app:", so its position relative to them
// shows in the expected vector.
struct App : ofBaseApp {
  void keyPressed(int key) override { calls.push_back("app:" + std::to_string(key)); }
  void mousePressed(int x, int, int) override { calls.push_back("app:mouse " + std::to_string(x)); }
};

class CoreEvents : public ::testing::Test {
protected:
  void SetUp() override {
    calls.clear();
    tk::setApp(&app);
  }
  void TearDown() override {
    // Every listener is removed from both events whether or not the test added it, so none stays
    // registered beyond this fixture.
    for (Listener* l : {&a, &b, &c}) {
      ofRemoveListener(ofEvents().keyPressed, l, &Listener::onKey);
      ofRemoveListener(ofEvents().mousePressed, l, &Listener::onMouse);
    }
  }
  // Declared before app and the listeners, so it is constructed before them and destroyed after
  // them.
  tk::ScopedContext scope;
  App app;
  Listener a{"a"}, b{"b"}, c{"c"};
};

TEST_F(CoreEvents, AppFirstThenListenersInOrderAdded) {
  ofAddListener(ofEvents().keyPressed, &a, &Listener::onKey);
  ofAddListener(ofEvents().keyPressed, &b, &Listener::onKey);
  ofAddListener(ofEvents().keyPressed, &c, &Listener::onKey);
  ofNotifyKeyPressed(32);
  EXPECT_EQ(calls, (std::vector<std::string>{"app:32", "a:32", "b:32", "c:32"}));
}

TEST_F(CoreEvents, AddingAgainMovesToTheEnd) {
  ofAddListener(ofEvents().keyPressed, &a, &Listener::onKey);
  ofAddListener(ofEvents().keyPressed, &b, &Listener::onKey);
  // Adding a a second time yields b then a, with a called only once: the re-add moves it rather
  // than duplicating it.
  ofAddListener(ofEvents().keyPressed, &a, &Listener::onKey);
  ofNotifyKeyPressed(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"app:1", "b:1", "a:1"}));
}

TEST_F(CoreEvents, ListenerRemovedDuringANotificationIsNotCalled) {
  a.removeOnKey = &b;
  ofAddListener(ofEvents().keyPressed, &a, &Listener::onKey);
  ofAddListener(ofEvents().keyPressed, &b, &Listener::onKey);
  ofNotifyKeyPressed(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"app:2", "a:2"}));
}

TEST_F(CoreEvents, MouseIsDroppedUntilTheFirstFrameWasShown) {
  ofAddListener(ofEvents().mousePressed, &a, &Listener::onMouse);
  // Before tk::frameDisplayed, the press reaches neither the app nor the listener, and mouseX
  // keeps its initial 0.
  ofNotifyMousePressed(5, 6, 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(app.mouseX, 0);
  tk::frameDisplayed();
  ofNotifyMousePressed(5, 6, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"app:mouse 5", "a:mouse 5"}));
  // After the first frame, the same press updates the app's mouseX and mouseY from its arguments,
  // 5 and 6.
  EXPECT_EQ(app.mouseX, 5);
  EXPECT_EQ(app.mouseY, 6);
}

}  // namespace
