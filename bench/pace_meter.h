// Measures a paced main loop from inside it: the application calls tick() once a frame (from
// its update). After the warm-up it counts process CPU (every thread, so the GL driver's fill
// workers too), the main thread's CPU and the frame intervals, then delivers
// "K process cpu %", "K main thread cpu %", "K fps", "K late frames", "K frames" and
// "K median interval ms", and ends the child process.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"

namespace bench {

struct PacedOptions {
  int width = 1024, height = 768;
  double warmupSeconds = 1.0;  // start-up and the first frames are not counted
  double seconds = 3.0;
};

class PaceMeter {
public:
  PaceMeter(std::string key, const PacedOptions& options, Deliver deliver);
  void tick();

private:
  std::string key_;
  PacedOptions options_;
  Deliver deliver_;
  double begin_ = -1, wall0_ = -1, cpu0_ = 0, thread0_ = 0, last_ = 0;
  unsigned long long frame0_ = 0;
  std::vector<double> intervals_;
};

}  // namespace bench
