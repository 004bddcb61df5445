// A frame's CPU time is read on this thread's clock: the toolkit's work, and the GL driver's
// share of it that runs on the calling thread; the driver's fill threads show in the wall time.
#include "frame_timer.h"

#include <GL/glew.h>

#include "clocks.h"

namespace bench {

void timeFrame(const std::function<void()>& submit, FrameSeries& s) {
  const long faults0 = processPageFaults();
  const double wall0 = wallSeconds();
  const double cpu0 = threadCpuSeconds();
  submit();
  const double cpu1 = threadCpuSeconds();
  const double wall1 = wallSeconds();
  glFinish();
  const double wall2 = wallSeconds();
  s.cpu.push_back(cpu1 - cpu0);
  s.submit.push_back(wall1 - wall0);
  s.frame.push_back(wall2 - wall0);
  s.faults.push_back(static_cast<double>(processPageFaults() - faults0));
}

Timing timeInterleaved(const TimerOptions& o, const std::vector<Way>& ways) {
  Timing t;
  const double warmupStart = wallSeconds();
  int quietRounds = 0;
  for (int round = 0; round < o.warmupMinRounds || quietRounds < o.warmupSettledRounds; ++round) {
    if (wallSeconds() - warmupStart > o.warmupMaxSeconds) break;
    bool quiet = true;
    for (const Way& w : ways) {
      FrameSeries& s = t.warmup[w.name];
      timeFrame(w.submit, s);
      quiet = quiet && s.faults.back() < o.warmupSettledFaults;
    }
    quietRounds = quiet ? quietRounds + 1 : 0;
  }
  const double start = wallSeconds();
  for (int round = 0; round < o.rounds; ++round) {
    if (round >= o.minRounds && wallSeconds() - start > o.maxSeconds) break;
    for (const Way& w : ways) timeFrame(w.submit, t.frames[w.name]);
  }
  return t;
}

}  // namespace bench
