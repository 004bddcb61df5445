/*
 * Measures a paced loop from its own frame callback. Ticks during the warm-up only wait. The first
 * tick after it takes the baselines, and each later tick records its interval. The tick that
 * reaches options_.seconds computes the figures, hands them to deliver_ and ends the child.
 */
#include "pace_meter.h"

#include "clocks.h"
#include "core/of_app_runner.h"
#include "samples.h"

namespace bench {

PaceMeter::PaceMeter(std::string key, const PacedOptions& o, Deliver deliver)
    : key_(std::move(key)), options_(o), deliver_(std::move(deliver)) {}

void PaceMeter::tick() {
  const double now = wallSeconds();
  if (begin_ < 0) begin_ = now;
  if (wall0_ < 0) {
    if (now - begin_ < options_.warmupSeconds) return;
    // This tick records no interval, because last_ has only just been set.
    wall0_ = now, cpu0_ = processCpuSeconds(), thread0_ = threadCpuSeconds();
    frame0_ = ofGetFrameNum();
    last_ = now;
    return;
  }
  intervals_.push_back(now - last_);
  last_ = now;
  if (now - wall0_ < options_.seconds) return;
  const double wall = now - wall0_;
  Figures f;
  f[key_ + " process cpu %"] = 100.0 * (processCpuSeconds() - cpu0_) / wall;
  f[key_ + " main thread cpu %"] = 100.0 * (threadCpuSeconds() - thread0_) / wall;
  f[key_ + " fps"] = static_cast<double>(ofGetFrameNum() - frame0_) / wall;
  int late = 0;
  for (double i : intervals_)
    if (i > 1.5 / 60.0) ++late;  // a frame that took half a period longer than its slot
  f[key_ + " late frames"] = late;
  f[key_ + " frames"] = static_cast<double>(intervals_.size());
  f[key_ + " median interval ms"] = summarize(intervals_).median * 1e3;
  deliver_(f);
  finishChild();
}

}  // namespace bench
