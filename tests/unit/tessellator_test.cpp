// Filling outlines into triangles: the area each winding rule fills, and outlines GLU cannot
// take whole (an infinite or not-a-number point): logged once per kind, the rest still filled.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "renderers/tessellator.h"
#include "test_support.h"

namespace {

using tk::Vec2;

// Sums the area of each whole triple of points as half the absolute cross product of two edges,
// skipping a trailing one or two points; e.g. (0,0),(10,0),(0,10) gives |10*10 - 0*0| / 2 = 50.
double area(const std::vector<Vec2>& triangles) {
  double sum = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

// False as soon as any coordinate is infinite or not a number; an empty list counts as finite.
bool allFinite(const std::vector<Vec2>& points) {
  for (const Vec2& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

// The 10 x 10 square whose filled area, 100, is the expected result in most checks below.
const std::vector<Vec2> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// One row of the winding table: the rule to fill with and the area it must cover; the name also
// labels the generated test and failure messages.
struct WindingCase {
  const char* name;
  ofPolyWindingMode winding;
  double area;
  friend std::ostream& operator<<(std::ostream& out, const WindingCase& c) { return out << c.name; }
};

class WindingRule : public ::testing::TestWithParam<WindingCase> {};

// A 10 x 10 square wound twice round: the second lap covers the first.
TEST_P(WindingRule, FillsWhatTheRuleCounts) {
  // Appending the square to itself gives one eight-point outline that goes round twice, so every
  // inside point has a winding number of magnitude 2.
  std::vector<Vec2> twice = kSquare;
  twice.insert(twice.end(), kSquare.begin(), kSquare.end());
  tk::Tessellator t;
  std::vector<Vec2> triangles;
  t.fill(twice, GetParam().winding, triangles);
  EXPECT_EQ(triangles.size() % 3, 0u);
  EXPECT_NEAR(area(triangles), GetParam().area, 1e-6);
}

// With winding 2 inside, nonzero fills the square (100), odd drops an even count (0), and an
// absolute value of at least two fills it (100).
INSTANTIATE_TEST_SUITE_P(Rules, WindingRule,
                         ::testing::Values(WindingCase{"Nonzero", OF_POLY_WINDING_NONZERO, 100},
                                           WindingCase{"Odd", OF_POLY_WINDING_ODD, 0},
                                           WindingCase{"AbsGeqTwo", OF_POLY_WINDING_ABS_GEQ_TWO, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first corner repeated at the end closes the outline explicitly; the area must still be
// exactly the square's 100.
TEST(Tessellation, ARepeatedClosingPointAddsNothing) {
  std::vector<Vec2> closed = kSquare;
  closed.push_back(kSquare.front());
  tk::Tessellator t;
  std::vector<Vec2> triangles;
  t.fill(closed, OF_POLY_WINDING_NONZERO, triangles);
  EXPECT_NEAR(area(triangles), 100, 1e-6);
}

// Three points, two of them equal, enclose nothing; the output must stay empty rather than hold a
// degenerate triangle.
TEST(Tessellation, FewerThanThreePointsFillNothing) {
  tk::Tessellator t;
  std::vector<Vec2> triangles;
  t.fill({{0, 0}, {10, 0}, {0, 0}}, OF_POLY_WINDING_NONZERO, triangles);
  EXPECT_TRUE(triangles.empty());
}

// The square with one more point, out on its right edge's far side.
std::vector<Vec2> squareWithPointAt(float x) { return {{0, 0}, {10, 0}, {x, 5}, {10, 10}, {0, 10}}; }

// A point to put at x on the square's right side, and a fragment the single logged line must
// contain.
struct BadPointCase {
  const char* name;
  float x;
  const char* logged;
  friend std::ostream& operator<<(std::ostream& out, const BadPointCase& c) { return out << c.name << " at x " << c.x; }
};

class BadPoint : public ::testing::TestWithParam<BadPointCase> {};

TEST_P(BadPoint, IsLoggedOnceAndTheRestIsFilled) {
  testing_support::LogCapture log;
  tk::Tessellator t;
  // Two fills with the same tessellator, so the second failure of the same kind must add no log
  // line.
  for (int round = 0; round < 2; ++round) {
    std::vector<Vec2> triangles;
    t.fill(squareWithPointAt(GetParam().x), OF_POLY_WINDING_NONZERO, triangles);
    EXPECT_TRUE(allFinite(triangles)) << "round " << round;
    EXPECT_EQ(triangles.size() % 3, 0u);
    EXPECT_NEAR(area(triangles), 100, 1e-3) << "the square is not filled in round " << round;
  }
  ASSERT_EQ(log.lines.size(), 1u) << "logged once, not once per fill";
  EXPECT_NE(log.lines[0].find(GetParam().logged), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.levels[0], OF_LOG_ERROR);

  // A sound outline afterwards fills as ever, silently.
  std::vector<Vec2> triangles;
  // After a failure the same tessellator must still fill a sound outline and log nothing more.
  t.fill(kSquare, OF_POLY_WINDING_NONZERO, triangles);
  EXPECT_NEAR(area(triangles), 100, 1e-6);
  EXPECT_EQ(log.lines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Points, BadPoint,
    ::testing::Values(BadPointCase{"Infinite", std::numeric_limits<float>::infinity(), "GLU tessellation error"},
                      BadPointCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), "not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Plus and minus infinity are one kind of failure and not-a-number another, so three bad fills
// give two lines.
TEST(Tessellation, EachKindOfFailureIsLoggedOnce) {
  testing_support::LogCapture log;
  tk::Tessellator t;
  std::vector<Vec2> triangles;
  t.fill(squareWithPointAt(std::numeric_limits<float>::infinity()), OF_POLY_WINDING_NONZERO, triangles);
  t.fill(squareWithPointAt(std::numeric_limits<float>::quiet_NaN()), OF_POLY_WINDING_NONZERO, triangles);
  t.fill(squareWithPointAt(-std::numeric_limits<float>::infinity()), OF_POLY_WINDING_NONZERO, triangles);
  EXPECT_EQ(log.lines.size(), 2u);
}

// The largest finite float is no error: GLU takes coordinates up to 1e150.
TEST(Tessellation, AFarButFinitePointIsFilledSilently) {
  testing_support::LogCapture log;
  tk::Tessellator t;
  std::vector<Vec2> triangles;
  t.fill(squareWithPointAt(std::numeric_limits<float>::max()), OF_POLY_WINDING_NONZERO, triangles);
  EXPECT_TRUE(log.lines.empty());
  // The point at the largest float, y 5, adds a huge spike beyond the right edge, so the area far
  // exceeds the square's 100.
  EXPECT_GT(area(triangles), 100);
}

}  // namespace
