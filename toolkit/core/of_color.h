// The toolkit colour: four channels r, g, b, a of PixelType, opaque white by default, with the
// HSB (hexcone) model on 0..limit() scales where a hue of limit() is a full turn.
// Only the 8-bit form is instantiated; the conversions truncate each channel as stated below.
#pragma once

#include <iosfwd>

template <typename PixelType>
class ofColor_ {
public:
  ofColor_() : r(limit()), g(limit()), b(limit()), a(limit()) {}
  ofColor_(float red, float green, float blue, float alpha = limit());
  explicit ofColor_(float gray, float alpha = limit());

  static float limit();
  // Hue, saturation, brightness and alpha on 0..limit(); saturation and brightness are clamped,
  // channels truncated toward zero.
  static ofColor_ fromHsb(float hue, float saturation, float brightness, float alpha = limit());

  void set(float red, float green, float blue, float alpha = limit());
  void setHsb(float hue, float saturation, float brightness, float alpha);
  void getHsb(float& hue, float& saturation, float& brightness) const;
  float getBrightness() const;  // the largest of r, g and b
  void setBrightness(float brightness);  // keeps hue, saturation and alpha

  bool operator==(const ofColor_& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const ofColor_& o) const { return !(*this == o); }

  PixelType r, g, b, a;
};

typedef ofColor_<unsigned char> ofColor;

std::ostream& operator<<(std::ostream& out, const ofColor& c);
