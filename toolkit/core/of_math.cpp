/*
 * Single-precision numeric helpers; ofMap reports a degenerate range through the log.
 */
#include "of_math.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "of_constants.h"
#include "of_log.h"

float ofRandom(float a, float b) {
  if (a == b) return a;
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  const float range = hi - lo;
  // The range times rand() is rounded to float before the double division, so ofRandom(4, 2) swaps
  // to 2..4, and rand() near RAND_MAX / 2 gives about 3.
  const float product = range * static_cast<float>(std::rand());
  return static_cast<float>(lo + product / (RAND_MAX + 1.0));
}

float ofRandom(float max) { return ofRandom(0.f, max); }

float ofMap(float value, float inputMin, float inputMax, float outputMin, float outputMax, bool clamp) {
  // A range such as 0..1e-8 would divide by almost zero, so it returns outputMin instead.
  if (std::fabs(inputMin - inputMax) < FLT_EPSILON) {
    ofLogWarning("ofMap") << "avoiding possible divide by zero, check inputMin and inputMax: " << inputMin << " "
                          << inputMax;
    return outputMin;
  }
  // ofMap(5, 0, 10, 100, 200) gives 100 * 0.5 + 100 = 150.
  float out = (outputMax - outputMin) * ((value - inputMin) / (inputMax - inputMin)) + outputMin;
  if (clamp) {
    // An inverted output range such as 200..100 still clamps between 100 and 200.
    if (outputMax < outputMin) {
      if (out < outputMax) out = outputMax;
      else if (out > outputMin) out = outputMin;
    } else {
      if (out > outputMax) out = outputMax;
      else if (out < outputMin) out = outputMin;
    }
  }
  return out;
}

float ofClamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}

float ofDegToRad(float degrees) { return static_cast<float>(degrees * DEG_TO_RAD); }
float ofRadToDeg(float radians) { return static_cast<float>(radians / DEG_TO_RAD); }
