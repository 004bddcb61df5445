// The real program for 20 000 frames (about five and a half minutes at 60 a second) with the
// panel shown and the SIZE slider dragged back and forth at a hand's pace: the resident memory
// it holds of its own stays flat over the second half (checked), and the frame pacing is
// printed as a figure (never checked: a loaded machine is slow). The pacing comes from the flower's opening, which takes exactly 100 frames:
// GENERATE is clicked and the screen watched, the time from the first frame of the new flower
// to its last one gives the period, at the start of the run and at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "panel_rows.h"
#include "process_stats.h"
#include "soak_fixture.h"

namespace {

using namespace soak;
using testing_support::kFlowerBox;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 20000;
constexpr double kFramesSeconds = kFrames / kFramesPerSecond;
// Memory held in the second half of the run beyond the most held in the first. The first half
// is where the allocator and the driver reach their working set: runs rose by 1 to 4 MB over
// their first two minutes from the baseline after the first thousand frames and then held
// level, swinging by a megabyte as pages were taken and given back. A loss of 210 bytes a
// frame crosses the margin over the second half.
constexpr long kMarginKiB = 2 * 1024;

std::size_t pictureHash(const WindowShot& s, const Box& box) {
  std::size_t h = 1469598103934665603ull;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      if (!s.contains(x, y)) continue;
      const auto c = s.at(x, y);
      h = (h ^ (c.r | c.g << 8 | c.b << 16)) * 1099511628211ull;
    }
  return h;
}

struct Opening {
  bool measured = false;
  double seconds = 0;       // from the first picture of the new flower to its last
  double shotInterval = 0;  // mean time between two screenshots while watching
  int pictures = 0;         // different pictures seen on the way: at most the 100 frames
  double msPerFrame() const { return seconds * 1000 / 99; }  // frames 1 to 100 of the opening
};

class LongRunTest : public SoakTest {
protected:
  int sizeY = 0;
  bool right = true;  // where the next sweep goes

  // One sweep of SIZE's track from one end to the other, a motion every 16 ms.
  void sweep() {
    const int from = right ? 832 : 1012, to = right ? 1012 : 832, step = right ? 9 : -9;
    XdoScript s = moveTo(from, sizeY);
    s.press();
    for (int x = from + step; step > 0 ? x <= to : x >= to; x += step)
      s.pauseFor(0.016).moveTo(screenX(x), screenY(sizeY));
    send(s.release());
    right = !right;
  }

  // GENERATE clicked, then screenshots until the new flower stands still: when its first frame
  // showed and when the last one did.
  Opening measureOpening() {
    Opening o;
    const WindowShot before = stillShot(kFlowerBox);
    const std::size_t old = pictureHash(before, kFlowerBox);
    struct Seen {
      double t;
      std::size_t hash;
    };
    std::vector<Seen> seen;
    const auto start = Clock::now();
    if (!send(moveTo(95, 85).press().release())) return o;
    const auto deadline = start + std::chrono::duration<double>(kTimeout);
    // Still: the same picture for a whole second, so that a stall of a loaded machine in the
    // middle of the opening is not taken for its end.
    auto still = [&] {
      if (seen.size() < 2 || seen.back().hash == old) return false;
      for (auto it = seen.rbegin(); it != seen.rend() && it->hash == seen.back().hash; ++it)
        if (seen.back().t - it->t >= 1.0) return true;
      return false;
    };
    while (!still() && Clock::now() < deadline) {
      const WindowShot s = quickShot();
      seen.push_back({std::chrono::duration<double>(Clock::now() - start).count(), pictureHash(s, kFlowerBox)});
    }
    if (!still()) {
      ADD_FAILURE() << "the new flower did not stand still within " << kTimeout << " s";
      return o;
    }
    const auto first = std::find_if(seen.begin(), seen.end(), [&](const Seen& x) { return x.hash != old; });
    const auto last = std::find_if(seen.begin(), seen.end(), [&](const Seen& x) { return x.hash == seen.back().hash; });
    o.measured = first != seen.end() && last != seen.end() && last > first;
    o.seconds = o.measured ? last->t - first->t : 0;
    o.shotInterval = seen.back().t / static_cast<double>(seen.size());
    for (auto it = first; it != seen.end() && it <= last; ++it)
      if (it == first || it->hash != (it - 1)->hash) ++o.pictures;
    return o;
  }
};

TEST_F(LongRunTest, TwentyThousandFramesWithASliderDraggedKeepMemoryFlat) {
  const double firstFrame = uptime();  // the window is up: frames begin about now
  sizeY = static_cast<int>(testing_support::panelRow("SIZE").middle());
  showPanel();
  // The opening measured first, so that the flower the run drags is the one the baseline holds:
  // a new random flower may hold more (a heavier one, more triangles) without anything lost.
  const Opening atStart = measureOpening();
  // The largest and the smallest flower SIZE makes, before the memory is taken as the baseline.
  while (!HasFailure() && uptime() < firstFrame + 1000 / kFramesPerSecond) sweep();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(program().running());
  const long baseline = heldKiB();
  const auto mappingsAtBaseline = testing_support::residentKiBByMapping(program().pid());
  const double cpuAtBaseline = testing_support::cpuSeconds(program().pid()).value_or(0);
  const double baselineAt = uptime();

  long highest = baseline, lowest = baseline;
  long firstHalfHighest = baseline, secondHalfHighest = 0;
  const double halfway = firstFrame + kFramesSeconds / 2;
  std::string series;  // every sample against the baseline, for a growth to show its shape
  int samples = 0, sweeps = 0;
  double nextSample = uptime() + 10;
  while (!HasFailure() && program().running() && uptime() < firstFrame + kFramesSeconds) {
    sweep();
    ++sweeps;
    if (uptime() >= nextSample) {
      const long now = heldKiB();
      highest = std::max(highest, now), lowest = std::min(lowest, now);
      long& half = uptime() < halfway ? firstHalfHighest : secondHalfHighest;
      half = std::max(half, now);
      series += ' ' + std::to_string(now - baseline);
      ++samples;
      nextSample += 10;
    }
  }
  ASSERT_FALSE(HasFailure()) << "after " << sweeps << " sweeps";
  ASSERT_TRUE(program().running()) << "the program ended after " << sweeps << " sweeps";
  const long end = heldKiB();
  const auto mappingsAtEnd = testing_support::residentKiBByMapping(program().pid());
  highest = std::max(highest, end), lowest = std::min(lowest, end);
  secondHalfHighest = std::max(secondHalfHighest, end);
  const double endAt = uptime();
  const double cpu = testing_support::cpuSeconds(program().pid()).value_or(0) - cpuAtBaseline;
  const Opening atEnd = measureOpening();

  std::printf("long run: %.1f s of uptime after the first frame (%d frames at 60 a second), %d sweeps of SIZE\n",
              endAt - firstFrame, static_cast<int>((endAt - firstFrame) * kFramesPerSecond), sweeps);
  std::printf("long run: memory held (RssAnon) %ld KiB after the first thousand frames (uptime %.1f s), %ld KiB at the "
              "end; %d samples between %ld and %ld KiB\n",
              baseline, baselineAt, end, samples, lowest, highest);
  for (const auto& [when, o] : {std::pair{"start", atStart}, std::pair{"end", atEnd}})
    if (o.measured)
      std::printf("long run: pacing at the %s: the opening's 99 frame periods in %.0f ms, %.1f ms a frame "
                  "(screenshots every %.0f ms, %d different pictures seen)\n",
                  when, o.seconds * 1000, o.msPerFrame(), o.shotInterval * 1000, o.pictures);
  std::printf("long run: each sample against it, KiB:%s\n", series.c_str());
  std::printf("long run: most held in the first half %ld KiB, in the second %ld KiB\n", firstHalfHighest,
              secondHalfHighest);
  std::printf("long run: mappings that changed by 64 KiB or more from the baseline to the end:\n%s",
              testing_support::residentChanges(mappingsAtBaseline, mappingsAtEnd, 64).c_str());
  std::printf("long run: process CPU %.0f%% of one processor after the baseline\n", 100 * cpu / (endAt - baselineAt));
  std::fflush(stdout);

  if (kResidentMemoryMeaningful) {
    EXPECT_LE(secondHalfHighest, firstHalfHighest + kMarginKiB)
        << "the program grew by " << (secondHalfHighest - firstHalfHighest) << " KiB in the second half of the run";
  }

  quitWithEscape();
}

}  // namespace
