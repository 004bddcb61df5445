// The life of the application object in a real process: setup and one update before the loop,
// Escape after the hook and the listeners, the exit hook once, then the object deleted once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/of_app_runner.h"
#include "core/of_base_app.h"
#include "core/of_events.h"

namespace {

int out = -1;
void say(const char* s) { (void)!write(out, s, std::char_traits<char>::length(s)); }

struct KeyListener {
  void onKey(ofKeyEventArgs&) { say("listener "); }
} keyListener;

// Listens from its setup on, as the canvases do, so the core events are first made after
// the exit callback was registered.
struct Probe : ofBaseApp {
  void setup() override {
    say("setup ");
    ofAddListener(ofEvents().keyPressed, &keyListener, &KeyListener::onKey);
  }
  void update() override { say("update "); }
  void keyPressed(int) override { say("key "); }
  void exit() override { say("exit "); }
  ~Probe() override { say("deleted"); }
};

TEST(Lifecycle, EscapeEndsTheProcessInOrder) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    out = fds[1];
    ofRunApp(new Probe());  // no window: returns after setup and the first update
    ofNotifyKeyPressed('a');
    ofNotifyKeyPressed(27);
    say(" never reached");
    _exit(3);
  }
  close(fds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(text, "setup update key listener key listener exit deleted");
}

}  // namespace
