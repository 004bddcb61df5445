// Numeric helpers of the toolkit: random numbers on the C library's rand(), ofMap, ofClamp,
// ofDegToRad. The precision of each step is part of the interface (see each function).
#pragma once

// Uniform in [min(a, b), max(a, b)], both ends reachable; one rand() per call, none when a == b.
// The range and its product with rand() are single precision; scaling and offset double.
float ofRandom(float a, float b);
float ofRandom(float max);  // ofRandom(0, max)

// Maps value from the input range onto the output range in single precision; with clamp the
// result is limited to the output range. An input range narrower than FLT_EPSILON logs a
// warning and gives outputMin.
float ofMap(float value, float inputMin, float inputMax, float outputMin, float outputMax, bool clamp = false);
float ofClamp(float value, float min, float max);
// Degrees to radians: multiplied by pi/180 in double precision, returned as float.
float ofDegToRad(float degrees);
float ofRadToDeg(float radians);
