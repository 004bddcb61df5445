// The colour model: HSB conversions on the examples the flower relies on, and brightness
// changes that keep hue and saturation.
#include <gtest/gtest.h>

#include <ostream>

#include "core/of_color.h"

namespace {

// One fromHsb example, with hue, saturation and brightness on a 0 to 255 scale and the expected
// colour. GoogleTest prints it through operator<< when a case fails.
struct HsbCase {
  float hue, saturation, brightness;
  ofColor expected;
  friend std::ostream& operator<<(std::ostream& out, const HsbCase& c) {
    return out << "hsb " << c.hue << ", " << c.saturation << ", " << c.brightness << " gives " << c.expected;
  }
};

class FromHsb : public ::testing::TestWithParam<HsbCase> {};

TEST_P(FromHsb, GivesTheTruncatedChannels) {
  const HsbCase& c = GetParam();
  EXPECT_EQ(ofColor::fromHsb(c.hue, c.saturation, c.brightness, 255), c.expected);
}

// Channels are expected to be truncated rather than rounded: hsb 0, 127, 127 gives 127 * (1 -
// 127/255) = 63.75, so 63. The last two cases expect out-of-range inputs to clamp. Saturation 400
// with brightness -5 gives black, and saturation -1 with brightness 300 gives white.
INSTANTIATE_TEST_SUITE_P(Examples, FromHsb,
                         ::testing::Values(HsbCase{0, 255, 255, ofColor(255, 0, 0, 255)},
                                           HsbCase{0, 127, 127, ofColor(127, 63, 63, 255)},
                                           HsbCase{127.5f, 255, 255, ofColor(0, 255, 255, 255)},
                                           HsbCase{42.5f, 255, 255, ofColor(255, 255, 0, 255)},
                                           HsbCase{200, 0, 180, ofColor(180, 180, 180, 255)},
                                           HsbCase{200, 255, 0, ofColor(0, 0, 0, 255)},
                                           HsbCase{10, 400, -5, ofColor(0, 0, 0, 255)},
                                           HsbCase{10, -1, 300, ofColor(255, 255, 255, 255)}));

// Hue runs on a 0 to 255 circle, so 255 must match 0 for every tested saturation and brightness.
TEST(FromHsb, HueOfAFullTurnIsHueZero) {
  for (float s : {127.f, 200.f, 255.f})
    for (float v : {127.f, 200.f, 255.f}) EXPECT_EQ(ofColor::fromHsb(255, s, v, 255), ofColor::fromHsb(0, s, v, 255));
}

// 127.9 must become 127, not 128.
TEST(FromHsb, AlphaIsTruncated) { EXPECT_EQ(ofColor::fromHsb(0, 255, 255, 127.9f).a, 127); }

// Red must read back with exact values, and cyan's hue of 127.5 only to float precision.
TEST(GetHsb, ReadsBackWhatFromHsbMade) {
  float h, s, v;
  ofColor(255, 0, 0).getHsb(h, s, v);
  EXPECT_EQ(h, 0.f);
  EXPECT_EQ(s, 255.f);
  EXPECT_EQ(v, 255.f);
  ofColor(0, 255, 255).getHsb(h, s, v);
  EXPECT_FLOAT_EQ(h, 127.5f);
  ofColor(90, 90, 90).getHsb(h, s, v);  // greys carry no hue or saturation
  EXPECT_EQ(h, 0.f);
  EXPECT_EQ(s, 0.f);
  EXPECT_EQ(v, 90.f);
}

TEST(SetBrightness, KeepsHueSaturationAndAlpha) {
  ofColor c = ofColor::fromHsb(30, 200, 200, 128);
  float h0, s0, v0;
  c.getHsb(h0, s0, v0);
  // The brightness must read back exactly as 100 and alpha 128 must stay. Hue and saturation are
  // only checked within the tolerances below.
  c.setBrightness(100);
  float h1, s1, v1;
  c.getHsb(h1, s1, v1);
  EXPECT_EQ(c.getBrightness(), 100.f);
  EXPECT_NEAR(h1, h0, 2.f);  // 8-bit channels hold hue and saturation only so far
  EXPECT_NEAR(s1, s0, 3.f);
  EXPECT_EQ(c.a, 128);
}

// A default-constructed colour must be white with full alpha.
TEST(Color, DefaultIsOpaqueWhite) { EXPECT_EQ(ofColor(), ofColor(255, 255, 255, 255)); }

}  // namespace
