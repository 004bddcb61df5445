#include "scroll_motion.h"

#include <cmath>

#include "core/of_math.h"

namespace gui {

float ScrollMotion::step(float start, float length, float areaStart, float areaLength) {
  const float end = start + length;
  const float areaEnd = areaStart + areaLength;
  bool snapping = true;
  float distance = 0;
  if (start > areaStart - kSnapMargin)
    distance = areaStart - start;
  else if (end < areaEnd + kSnapMargin)
    distance = areaEnd - end;
  else
    snapping = false;
  if (snapping && std::fabs(distance) <= kRest && std::fabs(speed_) <= kRest) {
    speed_ = 0;
    return start + distance;
  }
  if (!snapping && std::fabs(speed_) <= kRest) speed_ = 0;
  if (snapping) {
    // The spring has friction of its own: without it the content would swing most of the way
    // back out again before it settles.
    speed_ = (speed_ + ofClamp(distance * kSpring, -kMaxPull, kMaxPull)) * kDamping;
  }
  speed_ = ofClamp(speed_, -kMaxSpeed, kMaxSpeed);
  const float next = start + speed_;
  speed_ *= kDamping;
  return next;
}

}  // namespace gui
