// Times frames of several ways of drawing, interleaved frame by frame, so that a busy spell of
// the machine falls on all of them alike. Each frame is waited for (glFinish) before the next
// starts. Needs a current GL context.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct FrameSeries {
  std::vector<double> cpu;     // main thread CPU seconds of submit()
  std::vector<double> submit;  // wall seconds of submit()
  std::vector<double> frame;   // wall seconds until glFinish returned
  std::vector<double> faults;  // page faults of the process during the frame
};

struct Way {
  std::string name;
  std::function<void()> submit;  // sends one frame's GL work
};

struct TimerOptions {
  // Warm-up rounds: at least minRounds, then until settledRounds rounds in a row in which no
  // frame faulted settledFaults pages or more; never longer than maxSeconds.
  int warmupMinRounds = 5;
  int warmupSettledRounds = 3;
  long warmupSettledFaults = 64;
  double warmupMaxSeconds = 10.0;
  int rounds = 40;           // measured frames per way ...
  double maxSeconds = 20.0;  // ... unless the rounds take longer than this,
  int minRounds = 8;         // but never fewer than this
};

struct Timing {
  std::map<std::string, FrameSeries> frames;
  std::map<std::string, FrameSeries> warmup;
};

void timeFrame(const std::function<void()>& submit, FrameSeries& into);
Timing timeInterleaved(const TimerOptions& options, const std::vector<Way>& ways);

}  // namespace bench
