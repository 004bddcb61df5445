// The window of a freshly started program appears within a second or two; the waits allow far
// more, for the sanitizer build on a machine that runs many tests at once.
#include "program_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "screen_file.h"
#include "test_support.h"

namespace testing_support {

namespace {
using Clock = std::chrono::steady_clock;

// When the program could not even open the display, whether the X server answers at all (and
// after how long) tells a broken server from a broken program.
std::string displayDiagnosis() {
  for (int i = 0; i < 40; ++i) {
    if (runCommand({"xwininfo", "-root"}).status == 0)
      return "the display answers " + std::to_string(i * 50) + " ms later";
    pause(0.05);
  }
  return "the display does not answer for 2 s";
}

// A box the window does not reach is not white: a wait on it would pass before anything drew.
bool allWhite(const WindowShot& s, const Box& box) {
  const int visible = visiblePixels(s, box);
  return visible > 0 && countPixels(s, box, isWhite) == visible;
}

// The quiet corner kept at the window's bottom right, for a window resized before its first
// frame.
Box quietCornerOf(const WindowShot& s) {
  constexpr int kStartWidth = 1024, kStartHeight = 768;
  const int dx = s.width - kStartWidth, dy = s.height - kStartHeight;
  return {kQuietCorner.x0 + dx, kQuietCorner.y0 + dy, kQuietCorner.x1 + dx, kQuietCorner.y1 + dy};
}
}  // namespace

bool hasSanitizerReport(const std::string& console) {
  return console.find("ERROR: AddressSanitizer") != std::string::npos ||
         console.find("ERROR: LeakSanitizer") != std::string::npos ||
         console.find("runtime error:") != std::string::npos;
}

std::string ProgramTest::programPath() const { return binDir() + "/orvanta"; }

void ProgramTest::SetUp() {
  program_ = std::make_unique<Program>(programPath(), std::vector<std::string>{}, environment());
  ASSERT_TRUE(program_->started()) << "could not start " << programPath();
  ASSERT_TRUE(program_->waitForWindow(kPatience))
      << "no window appeared; " << displayDiagnosis() << "; standard error:\n"
      << program_->standardError();
  ASSERT_EQ(program_->window().width, kWidth);
  ASSERT_EQ(program_->window().height, kHeight);
}

void ProgramTest::TearDown() {
  // Every test ends the program the way a user does, so that the end-of-process sequence and
  // the sanitizer build's leak check run after whatever the test did.
  if (program_ && program_->running()) {
    // The test may have resized the window: refresh its geometry and keep the pointer in it.
    program_->waitForWindow(5);
    const WindowGeometry& w = program_->window();
    quitWithEscape(std::min(kQuietX, w.width - 1), std::min(kQuietY, w.height - 1));
  }
  if (program_ && hasSanitizerReport(program_->standardError())) ADD_FAILURE() << "a sanitizer reported";
  if (HasFailure()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    for (std::size_t i = 0; i < shots_.size(); ++i) {
      const std::string path =
          std::string(info->test_suite_name()) + "." + info->name() + "-" + std::to_string(i + 1) + ".ppm";
      std::string name = path;
      for (char& c : name)
        if (c == '/') c = '_';
      if (shots_[i].screen.writePpm(name)) std::printf("screenshot kept: %s\n", name.c_str());
    }
    if (program_) std::printf("the program's standard error:\n%s\n", program_->standardError().c_str());
  }
  program_.reset();
}

void ProgramTest::keep(const WindowShot& s) {
  // The first and the latest few: a wait takes many.
  if (shots_.size() >= 8) shots_.erase(shots_.begin() + 1);
  shots_.push_back(s);
}

WindowShot ProgramTest::shot() {
  WindowShot s;
  std::string error;
  EXPECT_TRUE(program_->screenshot(s, &error)) << error;
  keep(s);
  return s;
}

WindowShot ProgramTest::quickShot() {
  WindowShot s;
  std::string error;
  EXPECT_TRUE(captureScreen(s.screen, &error)) << error;
  const auto& w = program_->window();
  s.originX = w.x, s.originY = w.y, s.width = w.width, s.height = w.height;
  return s;
}

WindowShot ProgramTest::look() { return quickWaits() ? quickShot() : shot(); }

bool ProgramTest::send(const XdoScript& script) {
  const int status = script.run();
  EXPECT_EQ(status, 0) << script.describe();
  return status == 0;
}

void ProgramTest::pointerToQuietSpot() { program_->moveMouse(kQuietX, kQuietY); }

ProgramTest::WaitEnd ProgramTest::poll(const std::function<bool()>& done, double every) {
  bool ended = false;
  const bool met = testing_support::waitUntil([&] { return done() || (ended = !program_->running()); },
                                              timedOut_ ? 0 : patience(), every);
  const WaitEnd end = ended ? WaitEnd::programEnded : met ? WaitEnd::met : WaitEnd::timedOut;
  timedOut_ = timedOut_ || end != WaitEnd::met;
  return end;
}

std::string ProgramTest::describe(WaitEnd end) {
  if (end == WaitEnd::programEnded) {
    const auto status = program_->waitForExit(0);
    return "the program ended: " + (status ? status->describe() : std::string("no status"));
  }
  return "waited " + std::to_string(static_cast<int>(patience())) + " s";
}

bool ProgramTest::waitUntil(const std::function<bool()>& done) {
  const WaitEnd end = poll(done, 0.05);
  if (end == WaitEnd::programEnded) ADD_FAILURE() << describe(end);
  return end == WaitEnd::met;
}

WindowShot ProgramTest::shotWhen(const std::function<bool(const WindowShot&)>& ready, const std::string& what) {
  WindowShot last;
  const WaitEnd end = poll(
      [&] {
        last = look();
        return ready(last);
      },
      quickWaits() ? 0.02 : 0.05);
  if (end != WaitEnd::met) {
    if (quickWaits()) keep(last);
    ADD_FAILURE() << "gave up waiting for " << what << " (" << describe(end) << ")";
  }
  return last;
}

WindowShot ProgramTest::firstFrame() {
  // Before its first frame the window shows no white; the first frame clears it all to white.
  const auto cleared = [](const WindowShot& s) { return allWhite(s, quietCornerOf(s)); };
  WindowShot s = shotWhen(cleared, "the first frame");
  firstFrameSeen_ = firstFrameSeen_ || cleared(s);
  return s;
}

WindowShot ProgramTest::stillBy(const std::function<bool(const WindowShot&, const WindowShot&)>& same,
                                double seconds, const std::string& what) {
  // Each shot is held against the first of the run it belongs to, so that a slow drift counts
  // as a change too.
  WindowShot first = look();
  auto since = Clock::now();
  WindowShot current;
  const WaitEnd end = poll(
      [&] {
        current = look();
        if (!same(first, current)) {
          first = current;
          since = Clock::now();
          return false;
        }
        return Clock::now() - since >= std::chrono::duration<double>(seconds);
      },
      quickWaits() ? 0.02 : 0.25);
  if (end != WaitEnd::met) {
    if (quickWaits()) keep(current);
    ADD_FAILURE() << what << " did not stand still (" << describe(end) << ")";
  }
  return current;
}

WindowShot ProgramTest::stillShot() {
  return stillShot(Box{0, 0, program_->window().width, program_->window().height});
}

WindowShot ProgramTest::stillShot(const Box& region, double seconds) {
  return stillBy([&](const WindowShot& a, const WindowShot& b) { return differingPixels(a, b, region) == 0; },
                 seconds, "the picture");
}

WindowShot ProgramTest::stillScreen(double seconds) {
  return stillBy(
      [](const WindowShot& a, const WindowShot& b) {
        return a.screen.width == b.screen.width && a.screen.height == b.screen.height && a.screen.rgb == b.screen.rgb;
      },
      seconds, "the screen");
}

bool ProgramTest::waitForOutput(const std::function<bool(const std::string&)>& ready) {
  return waitUntil([&] { return ready(program_->standardOutput()); });
}

WindowShot ProgramTest::showPanel(const Box& settled) {
  // Keys before the first frame may find no panel to show.
  if (!firstFrameSeen_) firstFrame();
  pointerToQuietSpot();
  program_->key("space");
  // The top right corner shows the back only once the panel has risen to the top.
  shotWhen([](const WindowShot& s) { return s.contains(1020, 5) && near(kBackOnWhite, 2)(s.at(1020, 5)); },
           "the panel's back at the top right");
  return stillShot(settled);
}

WindowShot ProgramTest::hidePanel() {
  pointerToQuietSpot();
  program_->key("space");
  return shotWhen([](const WindowShot& s) { return allWhite(s, kClearColumns); }, "the panel's column white again");
}

bool ProgramTest::resizeWindow(int width, int height) {
  if (!send(XdoScript().resizeWindow(program_->window().id, width, height))) return false;
  const bool done = waitUntil([&] {
    return program_->waitForWindow(1) && program_->window().width == width && program_->window().height == height;
  });
  EXPECT_TRUE(done) << "the window never became " << width << " x " << height;
  return done;
}

std::string ProgramTest::saveDialog() {
  // xdotool's search exits with 1 when it finds none.
  const CommandResult r = runCommand({"xdotool", "search", "--onlyvisible", "--name", "^Export your file$"});
  EXPECT_TRUE(r.status == 0 || r.status == 1) << "xdotool search failed with status " << r.status;
  return r.status == 0 ? r.output.substr(0, r.output.find('\n')) : std::string();
}

std::string ProgramTest::openSaveDialog() {
  if (!firstFrameSeen_) firstFrame();  // mouse input counts from the first frame on
  if (!send(moveTo(265, 80).press().release())) return "";
  std::string dialog;
  if (!waitUntil([&] { return !(dialog = saveDialog()).empty(); })) {
    ADD_FAILURE() << "no save dialog after EXPORT";
    return "";
  }
  const bool focused = waitUntil([&] {
    const CommandResult r = runCommand({"xdotool", "getwindowfocus"});
    return r.status == 0 && r.output.substr(0, r.output.find('\n')) == dialog;
  });
  if (!focused) {
    ADD_FAILURE() << "the save dialog did not take the focus";
    return "";
  }
  const WindowShot screen = quickShot();
  if (!send(XdoScript().moveTo(screen.screen.width - 2, screen.screen.height - 2))) return "";
  return dialog;
}

void ProgramTest::quitWithEscape(int x, int y) {
  if (!send(moveTo(x, y).key("Escape"))) return;
  const auto status = program_->waitForExit(patience());
  if (!status) {
    ADD_FAILURE() << "still running " << patience() << " s after Escape";
  } else if (!status->exited || status->code != 0) {
    ADD_FAILURE() << "after Escape: " << status->describe();
  }
}

}  // namespace testing_support
