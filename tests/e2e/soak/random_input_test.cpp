// The real program under a seeded stream of random input for about a minute: clicks, drags
// (some out of the window and back), moves, keys (space, arrows, letters; never Escape) and
// window resizes, the panel shown and hidden on the way, and EXPORT dialogs cancelled or
// confirmed. Afterwards it must still run, end on Escape with status 0, hold no more memory than
// after its first thousand frames (within a small margin), have printed nothing but the button
// warnings (and the replace warning for an export over an existing file), and every confirmed
// export must be a valid PDF. The seed is printed; ORVANTA_RANDOM_SEED=<seed> replays a stream.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "panel_rows.h"
#include "pdf_checks.h"
#include "process_stats.h"
#include "soak_fixture.h"

namespace {

using namespace soak;
using testing_support::panelRow;

// EXPORT dialogs in the stream unless ORVANTA_RANDOM_EXPORTS=0 (to tell a failure of the
// dialogs from one of the rest).
bool exportsInStream() {
  const char* on = std::getenv("ORVANTA_RANDOM_EXPORTS");
  return !on || std::string(on) != "0";
}

constexpr double kStreamSeconds = 60;
constexpr int kMaxSteps = 4000;
// The largest window the stream makes; the warm-up visits it with the heaviest flower.
constexpr int kMaxWidth = 1920, kMaxHeight = 1080;
// Memory held at the end beyond that after the first thousand frames. Runs with exports beside
// other tests ended between -3 and +6 MB: the window's size swings what the GL driver and the
// still picture hold by some 25 MB, and the allocator keeps the freed part in its heap.
constexpr long kMarginKiB = 10 * 1024;
// The save dialog's screen unchanged this long: the entry's cursor blinks slower.
constexpr double kScreenStillSeconds = 0.3;

const char kButtonWarning[] =
    "[warning] OFXUILABELBUTTON: DON'T USE THIS CONSTRUCTOR. THIS WILL BE REMOVED ON FUTURE RELEASES.";
const char kReplaceWarning[] = "[warning] ofSystemSaveDialog: need to replace";

// The EXPORT button with a few pixels around it, in window coordinates.
bool onExport(int x, int y) { return x >= 185 && x < 345 && y >= 65 && y < 105; }

struct Point {
  int x = 0, y = 0;
};

unsigned long long seedFromEnvironment() {
  if (const char* text = std::getenv("ORVANTA_RANDOM_SEED")) return std::strtoull(text, nullptr, 10);
  return (static_cast<unsigned long long>(std::random_device{}()) << 32) ^ std::random_device{}();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

class RandomInputTest : public SoakTest {
protected:
  void SetUp() override {
    // GTK without a session bus would warn that it keeps its settings in memory.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    SoakTest::SetUp();
  }

  using SoakTest::moveTo;

  std::mt19937_64 rng;
  std::map<std::string, int> counts;
  int width = kWidth, height = kHeight;  // the window's size as the stream last set it
  int screenWidth = 0, screenHeight = 0;
  Point pointer;  // window coordinates
  std::vector<std::string> exported;  // every file confirmed exports wrote, in order
  int replaced = 0;
  testing_support::TemporaryFolder folder;

  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

  // The part of the window on the screen, in window coordinates: [x0, x1) x [y0, y1).
  Box visible() {
    const int ox = program().window().x, oy = program().window().y;
    return Box{std::max(0, -ox), std::max(0, -oy), std::min(width, screenWidth - ox), std::min(height, screenHeight - oy)};
  }
  bool inside(Point p) {
    const Box v = visible();
    return p.x >= v.x0 && p.x < v.x1 && p.y >= v.y0 && p.y < v.y1;
  }
  // Anywhere in the window, more often over the panel's column and the buttons.
  Point anywhere() {
    const Box v = visible();
    Point p{uniform(v.x0, v.x1 - 1), uniform(v.y0, v.y1 - 1)};
    const double where = std::uniform_real_distribution<double>(0, 1)(rng);
    if (where < 0.3 && v.x1 > 830)
      p.x = uniform(819, std::min(1023, v.x1 - 1));
    else if (where < 0.4 && v.x1 > 20 && v.y1 > 70)
      p = {uniform(15, std::min(175, v.x1 - 1)), uniform(65, std::min(105, v.y1 - 1))};  // around GENERATE
    return p;
  }
  Point pressable() {
    for (;;) {
      const Point p = anywhere();
      if (!onExport(p.x, p.y)) return p;
    }
  }
  // On the screen beside or below the window; nothing when the window covers the screen.
  bool outside(Point& p) {
    const Box v = visible();
    const int ox = program().window().x, oy = program().window().y;
    const bool right = v.x1 + ox < screenWidth, below = v.y1 + oy < screenHeight;
    if (!right && !below) return false;
    if (right && (!below || chance(0.5)))
      p = {uniform(v.x1, screenWidth - ox - 1), uniform(-oy, screenHeight - oy - 1)};
    else
      p = {uniform(-ox, screenWidth - ox - 1), uniform(v.y1, screenHeight - oy - 1)};
    return true;
  }
  XdoScript& moveTo(XdoScript& s, Point p) {
    pointer = p;
    return s.moveTo(screenX(p.x), screenY(p.y));
  }

  void move() {
    XdoScript s;
    send(moveTo(s, anywhere()));
    ++counts["move"];
  }
  void click() {
    XdoScript s;
    moveTo(s, pressable()).press().release();
    send(s);
    ++counts["click"];
  }
  // A press somewhere, moves near and far (out of the window and back when asked), a release;
  // now and then at a hand's pace rather than all at once.
  void drag(bool leaveWindow) {
    XdoScript s;
    moveTo(s, pressable()).press();
    const int steps = uniform(2, 25);
    const int outAt = leaveWindow ? uniform(0, steps - 1) : -1;
    const bool paced = chance(0.3);
    bool left = false;
    for (int i = 0; i < steps; ++i) {
      Point next = pointer;
      if (i == outAt && outside(next)) {
        left = true;
        for (int k = uniform(1, 5); k > 0; --k) {
          moveTo(s, next);
          outside(next);
        }
        next = anywhere();  // and back
      } else if (chance(0.7)) {
        const Box v = visible();
        next.x = std::clamp(pointer.x + uniform(-40, 40), v.x0, v.x1 - 1);
        next.y = std::clamp(pointer.y + uniform(-40, 40), v.y0, v.y1 - 1);
      } else {
        next = anywhere();
      }
      moveTo(s, next);
      if (paced) s.pauseFor(0.016);
    }
    // Now and then let go outside, after coming back.
    Point away;
    if (left && chance(0.3) && outside(away)) moveTo(s, away);
    send(s.release());
    ++counts[left ? "drag out of the window and back" : "drag"];
  }
  // Keys reach the window under the pointer: it is moved in first when it is not there.
  void key() {
    static const char* const kArrows[] = {"Left", "Right", "Up", "Down"};
    XdoScript s;
    if (!inside(pointer)) {
      moveTo(s, anywhere());
      ++counts["move"];
    }
    const int which = uniform(0, 99);
    if (which < 15) {
      s.key("space");
      ++counts["key: space (panel shown or hidden)"];
    } else if (which < 55) {
      s.key(kArrows[uniform(0, 3)]);
      ++counts["key: arrow"];
    } else {
      s.key(std::string(1, static_cast<char>('a' + uniform(0, 25))));
      ++counts["key: letter"];
    }
    send(s);
  }
  void resize() {
    if (chance(0.25)) {
      width = kWidth, height = kHeight;
    } else if (chance(0.05)) {
      width = uniform(1, 20), height = uniform(1, 20);
    } else {
      width = uniform(100, kMaxWidth), height = uniform(80, kMaxHeight);
    }
    send(XdoScript().resizeWindow(program().window().id, width, height));
    ++counts["window resize"];
  }

  // A click on EXPORT; once the dialog holds the keyboard, Escape, or a path typed over the
  // proposed name and Return: a fresh path, or now and then the last one exported (the program
  // then warns that it replaces a file). The pointer leaves the window meanwhile, so the keys
  // reach the dialog through its focus alone.
  enum class Answer { Either, Confirm, Cancel };
  void exportOnce(Answer answer = Answer::Either) {
    if (!inside({265, 80})) {
      width = kWidth, height = kHeight;
      send(XdoScript().resizeWindow(program().window().id, width, height));
      ++counts["window resize"];
    }
    if (openSaveDialog().empty()) return;
    pointer = {screenWidth - 2 - program().window().x, screenHeight - 2 - program().window().y};
    if (answer == Answer::Cancel || (answer == Answer::Either && chance(0.4))) {
      send(XdoScript().key("Escape"));
      ASSERT_TRUE(waitUntil([&] { return saveDialog().empty(); })) << "the save dialog stayed after Escape";
      ++counts["export cancelled"];
      return;
    }
    // Fresh names begin with a letter no other file of the folder begins with, so that GTK's
    // completion of the name has nothing to offer for them.
    static const std::string kFirst = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const bool over = !exported.empty() && (chance(0.3) || exported.size() >= kFirst.size());
    const std::string path = over ? exported.back() : folder.file(kFirst.substr(exported.size(), 1) + "-flower.pdf");
    send(XdoScript().key("ctrl+a").type(path));
    // The name's completion list may have opened over the dialog: then a Return closes it and
    // the next one saves. Once the screen stands still after a Return, the dialog still there
    // asks for another.
    bool gone = false;
    for (int tries = 0; tries < 3 && !gone; ++tries) {
      stillScreen(kScreenStillSeconds);
      send(XdoScript().key("Return"));
      stillScreen(kScreenStillSeconds);
      gone = saveDialog().empty();
    }
    if (!gone) {
      shot();  // kept with the failure
      FAIL() << "the save dialog stayed after three Returns";
    }
    struct stat st;
    ASSERT_TRUE(waitUntil([&] { return stat(path.c_str(), &st) == 0; })) << "no file written at " << path;
    if (!over) exported.push_back(path);
    replaced += over;
    ++counts[over ? "export over an existing file" : "export confirmed"];
  }

  void step() {
    const int roll = uniform(0, 99);
    if (roll < 25) move();
    else if (roll < 45) click();
    else if (roll < 54) drag(false);
    else if (roll < 60) drag(true);
    else if (roll < 90) key();
    else if (roll < 98 || !exportsInStream()) resize();
    else exportOnce();
  }

  // Before the memory is taken as the baseline: the heaviest flower the panel makes (every count
  // at its top) in the largest window the stream makes, and an export, so that what the
  // allocator and the GL driver keep for their peak is held from here on. The export is
  // confirmed and a second dialog then cancelled over the folder that holds the new file: GTK
  // loads what a file chooser needs (themes, icons, the types of the files it lists) once per
  // process and keeps it.
  void warmUp() {
    showPanel();
    for (const char* name : {"LAYER NUM", "PETAL NUM", "PETAL SPLIT NUM"}) {
      const int y = static_cast<int>(panelRow(name).middle());
      send(moveTo(900, y).press().moveTo(screenX(960), screenY(y)).moveTo(screenX(1020), screenY(y)).release());
    }
    // Through the fixture, which waits for the new geometry: a shot clipped to the old one
    // would not see the strip below at all.
    if (!resizeWindow(kMaxWidth, kMaxHeight)) return;
    width = kMaxWidth, height = kMaxHeight;
    // Drawn at the new size: the strip right of the old window's edge shows the white page.
    shotWhen(
        [&](const WindowShot& s) {
          const Box strip{kWidth + 10, 5, std::min(kMaxWidth, screenWidth - program().window().x) - 10, 10};
          const int visible = testing_support::visiblePixels(s, strip);
          return visible > 0 && testing_support::countPixels(s, strip, testing_support::isWhite) == visible;
        },
        "the window drawn at its largest");
    if (!resizeWindow(kWidth, kHeight)) return;
    width = kWidth, height = kHeight;
    if (exportsInStream()) {
      exportOnce(Answer::Confirm);
      exportOnce(Answer::Cancel);
    }
  }
};

TEST_F(RandomInputTest, TheProgramSurvivesAMinuteOfIt) {
  const unsigned long long seed = seedFromEnvironment();
  std::printf("random input: seed %llu (replay with ORVANTA_RANDOM_SEED=%llu), exports %s\n", seed, seed,
              exportsInStream() ? "in the stream" : "left out (ORVANTA_RANDOM_EXPORTS=0)");
  std::fflush(stdout);
  RecordProperty("seed", std::to_string(seed));
  SCOPED_TRACE("seed " + std::to_string(seed));
  rng.seed(seed);

  {
    const WindowShot first = quickShot();
    screenWidth = first.screen.width;
    screenHeight = first.screen.height;
  }

  warmUp();
  ASSERT_FALSE(HasFailure()) << "the warm-up failed";
  ASSERT_TRUE(waitUptime(1000 / kFramesPerSecond + 0.5)) << "the program ended before its thousandth frame";
  const long baseline = heldKiB();
  const auto mappingsAtBaseline = testing_support::residentKiBByMapping(program().pid());
  const double baselineAt = uptime();

  const auto start = std::chrono::steady_clock::now();
  int steps = 0;
  for (; steps < kMaxSteps; ++steps) {
    if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kStreamSeconds)) break;
    step();
    if (HasFailure()) break;  // a failed input command: the rest of the stream would mean nothing
    if (steps % 20 == 0) {
      ASSERT_TRUE(program().running()) << "the program ended after " << steps << " steps";
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_FALSE(HasFailure()) << "after " << steps << " steps";
  ASSERT_TRUE(program().running()) << "the program ended at the end of the stream";
  // Measured at the size of the baseline: the GL driver's buffers and the still picture follow
  // the window's size (a full-HD window holds some 25 MB more than one of 1024 x 768).
  if (width != kWidth || height != kHeight) {
    width = kWidth, height = kHeight;
    resizeWindow(width, height);
  }
  stillScreen(kScreenStillSeconds);
  ASSERT_FALSE(HasFailure()) << "the window did not come back to its first size";
  const long end = heldKiB();
  const auto mappingsAtEnd = testing_support::residentKiBByMapping(program().pid());
  const double endAt = uptime();

  std::printf("random input: %d steps in %.1f s (uptime %.1f s to %.1f s)\n", steps, seconds, baselineAt, endAt);
  for (const auto& [kind, n] : counts) std::printf("  %-40s %5d\n", kind.c_str(), n);
  std::printf("random input: memory held (RssAnon) %ld KiB after the first thousand frames, %ld KiB at the end\n",
              baseline, end);
  std::printf("random input: mappings that changed by 64 KiB or more meanwhile:\n%s",
              testing_support::residentChanges(mappingsAtBaseline, mappingsAtEnd, 64).c_str());
  std::fflush(stdout);
  RecordProperty("steps", steps);

  if (kResidentMemoryMeaningful) {
    EXPECT_LE(end, baseline + kMarginKiB) << "the program holds " << (end - baseline) << " KiB more than after "
                                          << "its first thousand frames";
  }

  // Escape reaches the window under the pointer, in a window of any size.
  width = std::max(width, 1), height = std::max(height, 1);
  quitWithEscape(visible().x0, visible().y0);
  ASSERT_FALSE(program().running()) << "still running after Escape";

  int buttonWarnings = 0, replaceWarnings = 0;
  for (const std::string& line : lines(program().standardOutput() + program().standardError())) {
    if (line == kButtonWarning)
      ++buttonWarnings;
    else if (line == kReplaceWarning)
      ++replaceWarnings;
    else
      ADD_FAILURE() << "printed: " << line;
  }
  EXPECT_EQ(buttonWarnings, 2);
  EXPECT_EQ(replaceWarnings, replaced);

  for (const std::string& path : exported) {
    const testing_support::PdfFacts pdf = testing_support::inspectPdf(path);
    EXPECT_TRUE(pdf.valid) << path << " is not a valid PDF (qpdf --check):\n" << pdf.checkOutput;
  }
}

}  // namespace
