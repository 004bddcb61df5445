/*
 * Implements the 8-bit colour: channels are set from floats by truncation toward zero, and HSB is
 * converted both ways on a 0..255 scale. setHsb clamps saturation and brightness, picks one of six
 * hue sectors, and fills r, g and b from the brightness V and three derived values P, Q and T.
 * getHsb inverts this from the largest and smallest channel. setBrightness reads HSB and writes it
 * back, so a round trip keeps whatever the truncation dropped.
 */
#include "of_color.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {
float clampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

template <>
float ofColor_<unsigned char>::limit() {
  return 255.f;
}

template <>
void ofColor_<unsigned char>::set(float red, float green, float blue, float alpha) {
  // No rounding and no clamping here: 12.9 is stored as 12.
  r = static_cast<unsigned char>(red);
  g = static_cast<unsigned char>(green);
  b = static_cast<unsigned char>(blue);
  a = static_cast<unsigned char>(alpha);
}

template <>
void ofColor_<unsigned char>::setHsb(float hue, float saturation, float brightness, float alpha) {
  // Saturation and brightness are clamped to 0..255; hue and alpha are not.
  const float s = clampTo(saturation, 0.f, limit());
  const float v = clampTo(brightness, 0.f, limit());
  a = static_cast<unsigned char>(alpha);
  if (v == 0.f) {
    r = g = b = 0;
    return;
  }
  if (s == 0.f) {
    r = g = b = static_cast<unsigned char>(v);
    return;
  }
  // The sector is found in double precision and then rounded to float, as the model states.
  const float h = static_cast<float>(hue * 6.0 / limit());
  // Hue 128 gives h = 128 * 6 / 255 ≈ 3.012, so the sector k is 3 and the fraction f is about
  // 0.012.
  int k = static_cast<int>(std::floor(h));
  const float f = h - static_cast<float>(k);
  // Hue 255 gives h = 6 exactly, and 6 wraps to sector 0 with f = 0, which matches hue 0.
  if (k == 6) k = 0;  // hue 255 is a full turn: F is 0 there as well
  const float sn = s / limit();
  const auto cut = [](float x) { return static_cast<unsigned char>(x); };
  const unsigned char V = cut(v);
  // Full saturation (sn = 1) with v = 200 and hue 0 gives V = 200, P = 0, Q = 200 and T = 0, so
  // case 0 makes pure red (200, 0, 0).
  const unsigned char P = cut((1.f - sn) * v);
  const unsigned char Q = cut((1.f - sn * f) * v);
  const unsigned char T = cut((1.f + sn * (f - 1.f)) * v);
  switch (k) {
    case 0: r = V, g = T, b = P; break;
    case 1: r = Q, g = V, b = P; break;
    case 2: r = P, g = V, b = T; break;
    case 3: r = P, g = Q, b = V; break;
    case 4: r = T, g = P, b = V; break;
    // Sector 5 lands here, and so does any k outside 0..4, such as a negative or oversized hue.
    default: r = V, g = P, b = Q; break;
  }
}

template <>
ofColor_<unsigned char>::ofColor_(float red, float green, float blue, float alpha) {
  set(red, green, blue, alpha);
}

template <>
ofColor_<unsigned char>::ofColor_(float gray, float alpha) {
  set(gray, gray, gray, alpha);
}

template <>
ofColor_<unsigned char> ofColor_<unsigned char>::fromHsb(float hue, float saturation, float brightness,
                                                         float alpha) {
  ofColor_ c;
  c.setHsb(hue, saturation, brightness, alpha);
  return c;
}

template <>
float ofColor_<unsigned char>::getBrightness() const {
  return std::max({r, g, b});
}

template <>
void ofColor_<unsigned char>::getHsb(float& hue, float& saturation, float& brightness) const {
  const float mx = getBrightness();
  const float mn = std::min({r, g, b});
  brightness = mx;
  if (mx == mn) {  // white, black and every grey: no hue, no saturation
    hue = 0.f;
    saturation = 0.f;
    return;
  }
  float sixth;
  if (r == mx) {
    // g - b is promoted to int, so a negative difference stays negative before the float division.
    // For example, (255, 0, 128) gives -128 / 255 ≈ -0.502, which wraps to 5.498, so hue ≈ 233.6.
    sixth = (g - b) / (mx - mn);
    if (sixth < 0.f) sixth += 6.f;
  } else if (g == mx) {
    sixth = 2.f + (b - r) / (mx - mn);
  } else {
    sixth = 4.f + (r - g) / (mx - mn);
  }
  hue = limit() * sixth / 6.f;
  // The maximum spread gives full saturation: (255, 0, 128) gives (255 - 0) * 255 / 255 = 255.
  saturation = (mx - mn) * limit() / mx;
}

template <>
void ofColor_<unsigned char>::setBrightness(float brightness) {
  float h, s, v;
  getHsb(h, s, v);
  // The current alpha is passed through; a grey comes back with hue 0 and saturation 0, so it
  // stays grey.
  setHsb(h, s, brightness, a);
}

std::ostream& operator<<(std::ostream& out, const ofColor& c) {
  return out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
