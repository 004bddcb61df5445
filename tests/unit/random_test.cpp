// ofRandom on the C library's sequence: one rand() per draw, the stated precision of each
// step, either order of bounds, and no draw for equal bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/of_math.h"

namespace {

std::vector<int> randValues(unsigned seed, int n) {
  std::srand(seed);
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(std::rand());
  return values;
}

// The draw written out independently: range and product single, scaling and offset double.
float expectedDraw(float lo, float hi, int r) {
  const float product = (hi - lo) * static_cast<float>(r);
  return static_cast<float>(static_cast<double>(lo) + static_cast<double>(product) / 2147483648.0);
}

TEST(OfRandom, FollowsTheRandSequenceInEitherOrderOfBounds) {
  const auto r = randValues(1234, 40);
  std::srand(1234);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ofRandom(-30.f, 30.f), expectedDraw(-30, 30, r[i])) << i;
  for (int i = 20; i < 40; ++i) EXPECT_EQ(ofRandom(0.9f, 0.3f), expectedDraw(0.3f, 0.9f, r[i])) << i;
}

TEST(OfRandom, EqualBoundsTakeNoDraw) {
  const auto r = randValues(7, 1);
  std::srand(7);
  EXPECT_EQ(ofRandom(5.f, 5.f), 5.f);
  EXPECT_EQ(ofRandom(0.f, 1.f), expectedDraw(0, 1, r[0]));
}

TEST(OfRandom, StaysWithinItsBounds) {
  std::srand(99);
  for (int i = 0; i < 100000; ++i) {
    const float v = ofRandom(3.f, 8.f);
    ASSERT_GE(v, 3.f);
    ASSERT_LE(v, 8.f);
  }
}

// A rand() value within 64 of RAND_MAX is 2^31 as a float, so the draw is the upper bound
// itself: why an int draw can, rarely, give its top. From seed 618229 the C library's 99th value
// is one (2147483643); every value before it gives less.
TEST(OfRandom, TopmostRandValuesReachTheUpperBound) {
  constexpr unsigned kSeed = 618229;
  constexpr int kTopmost = 98;
  ASSERT_EQ(randValues(kSeed, kTopmost + 1)[kTopmost], 2147483643) << "the C library's sequence has changed";
  std::srand(kSeed);
  for (int i = 0; i < kTopmost; ++i) ASSERT_LT(ofRandom(3.f, 8.f), 8.f) << i;
  EXPECT_EQ(ofRandom(3.f, 8.f), 8.f);
}

struct MapCase {
  float value, inMin, inMax, outMin, outMax;
  bool clamp;
  float expected;
};

TEST(OfMap, MapsAndClamps) {
  const MapCase cases[] = {
      {0.f, 0, 1, 1, 10, true, 1.f},       {1.f, 0, 1, 1, 10, true, 10.f},
      {0.5f, 0, 1, 1, 10, true, 5.5f},     {1.5f, 0, 1, 0, 20, true, 20.f},
      {-0.5f, 0, 1, 0, 20, true, 0.f},     {1.5f, 0, 1, 0, 20, false, 30.f},
      {250.f, 100, 400, 0, 1, true, 0.5f}, {3.f, 1, 10, 0, 1, true, 2.f / 9.f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ofMap(c.value, c.inMin, c.inMax, c.outMin, c.outMax, c.clamp), c.expected) << c.value;
}

TEST(OfMap, EmptyInputRangeGivesOutputMin) { EXPECT_EQ(ofMap(3, 2, 2, 7, 9), 7.f); }

TEST(OfDegToRad, IsDoublePrecisionRoundedToFloat) {
  EXPECT_EQ(ofDegToRad(90.f), static_cast<float>(90.0 * 3.14159265358979323846 / 180.0));
}

}  // namespace
