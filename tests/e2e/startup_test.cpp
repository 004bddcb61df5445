// The program as a user first sees it: once the flower has opened the white window holds a
// coloured flower about its centre, the title, the two buttons and the help line, and the
// console holds the buttons' two warnings. Every flower is random, so the checks ask only what
// holds for any generated one.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>

#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::Box;
using testing_support::isColoured;
using testing_support::isWhite;
using testing_support::near;
using testing_support::Rgb;
using testing_support::WindowShot;

// Far enough from the centre that no petal reaches (a petal stays within 1.15 flower units,
// at most 345 pixels) and clear of the title, buttons and help line: a disc of 250 pixels
// about the centre holds flower and nothing else.
constexpr int kCentreX = 512, kCentreY = 384, kFlowerDisc = 250;

const Rgb kHelpGrey{30, 30, 30};
const Rgb kTranslucentBlackOnWhite{128, 128, 128};  // (0, 0, 0, 127) over white

class StartupTest : public testing_support::ProgramTest {
protected:
  // The flower opens over its first hundred frames and then stands still.
  WindowShot openedFlower() {
    firstFrame();
    return stillShot();
  }
};

TEST_F(StartupTest, BackgroundIsWhiteWhereNothingIsDrawn) {
  const WindowShot s = openedFlower();
  // Corners no flower, text or button reaches; the clear colour is exact, so no tolerance.
  for (const Box& corner : {Box{970, 10, 1010, 50}, Box{10, 720, 50, 760}, Box{970, 720, 1010, 760}})
    EXPECT_EQ(testing_support::countPixels(s, corner, isWhite), testing_support::visiblePixels(s, corner))
        << "corner at " << corner.x0 << ", " << corner.y0 << " is not all white";
}

TEST_F(StartupTest, FlowerIsColouredAndCentred) {
  const WindowShot s = openedFlower();
  const auto coloured = [](Rgb c) { return isColoured(c); };
  const Box disc{kCentreX - kFlowerDisc, kCentreY - kFlowerDisc, kCentreX + kFlowerDisc, kCentreY + kFlowerDisc};
  // Even the thinnest random petals and the stamens cover far more than this.
  EXPECT_GE(testing_support::countPixels(s, disc, coloured), 1000);

  // Petals are spaced evenly over the full turn, and so are the stamens, at least three of
  // each: the petals alone, the stamens alone and the pistil are each symmetric about the
  // centre, the point (512, 384) where pixels 511 and 512 meet (pixel indices average 511.5).
  // The stamens and the pistil are drawn last, each in a colour of its own, so the pixels of
  // their colour average to the centre, within a pixel for the rasterised edges. What they
  // cover of the petals is not symmetric, so the whole flower's pixels only average near it:
  // that serves when the stamens are too small to hide much (and to be found).
  const double centreX = kCentreX - 0.5, centreY = kCentreY - 0.5;
  const auto centroid = testing_support::centroidInDisc(s, kCentreX, kCentreY, kFlowerDisc, coloured);
  ASSERT_TRUE(centroid.has_value()) << "no coloured pixel about the centre";
  bool centred = std::hypot(centroid->first - centreX, centroid->second - centreY) <= 3.0;
  std::ostringstream groups;
  for (const auto& g : testing_support::colourGroupsInDisc(s, kCentreX, kCentreY, kFlowerDisc, coloured)) {
    if (g.count < 300) break;
    centred = centred || std::hypot(g.x - centreX, g.y - centreY) <= 1.0;
    groups << " (" << int(g.colour.r) << ", " << int(g.colour.g) << ", " << int(g.colour.b) << "): " << g.count
           << " pixels about " << g.x << ", " << g.y << ";";
  }
  EXPECT_TRUE(centred) << "coloured pixels average " << centroid->first << ", " << centroid->second
                       << "; by colour:" << groups.str();
}

TEST_F(StartupTest, HelpLineStartsAtItsPoint) {
  const WindowShot s = openedFlower();
  // The bitmap font is not smoothed: its pixels are the text colour exactly.
  const auto grey = near(kHelpGrey, 0);
  const Box line{0, 90, 400, 140};
  EXPECT_GE(testing_support::countPixels(s, line, grey), 300) << "the help line's text is missing";
  const Box text = testing_support::boundsOf(s, line, grey);
  ASSERT_FALSE(text.empty());
  // The text starts at x 20 with its baseline at y 120; 2 pixels for the glyphs' own margins.
  EXPECT_NEAR(text.x0, 20, 2);
  EXPECT_NEAR(text.y1, 120, 2);
  EXPECT_GE(text.y0, 105) << "the text reaches higher than a line of the bitmap font";
  // "SPACEKEY DISPLAY THE PARAMETERS." is 32 characters of 8 pixels.
  EXPECT_NEAR(text.x1 - text.x0, 32 * 8, 8);
}

TEST_F(StartupTest, TitleIsInThePetalColour) {
  const WindowShot s = openedFlower();
  const auto coloured = [](Rgb c) { return isColoured(c); };
  const Box area{0, 0, 400, 66};
  const Box title = testing_support::boundsOf(s, area, coloured);
  ASSERT_FALSE(title.empty()) << "no coloured title at the top left";
  // Left end of the baseline at (20, 50); "Orvanta" has no descender. 3 pixels for the side
  // bearing of the first glyph and the smoothing of the edges.
  EXPECT_NEAR(title.x0, 20, 3);
  EXPECT_NEAR(title.y1, 50, 3);
  EXPECT_GT(title.x1 - title.x0, 60) << "too narrow for seven letters at 25 points";

  // Inside the glyphs the colour is exact, and it is the colour of the outer layer's petals.
  const auto titleColour = testing_support::commonestColour(s, title, coloured);
  ASSERT_TRUE(titleColour.has_value());
  const Box flower{kCentreX - kFlowerDisc, kCentreY - kFlowerDisc, kCentreX + kFlowerDisc, kCentreY + kFlowerDisc};
  EXPECT_GE(testing_support::countPixels(s, flower, near(*titleColour, 0)), 200)
      << "the title's colour (" << int(titleColour->r) << ", " << int(titleColour->g) << ", " << int(titleColour->b)
      << ") is not the flower's";
}

struct ButtonCase {
  const char* name;
  int x;
  friend std::ostream& operator<<(std::ostream& out, const ButtonCase& b) { return out << b.name << " at x " << b.x; }
};

class ButtonTest : public StartupTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, FaceIsTranslucentBlackAndLabelled) {
  const ButtonCase b = GetParam();
  const WindowShot s = openedFlower();
  // The face blends (0, 0, 0, 127) over white; 2 levels for the blend's rounding.
  const auto face = near(kTranslucentBlackOnWhite, 2);
  const Box area{b.x - 10, 60, b.x + 160, 120};
  const Box bounds = testing_support::boundsOf(s, area, face);
  ASSERT_FALSE(bounds.empty()) << b.name << ": no button face";
  // A face of 150 pixels from (x, 70); its height follows the label. 1 pixel for the
  // rounding of the face's edges to pixel centres.
  EXPECT_NEAR(bounds.x0, b.x, 1);
  EXPECT_NEAR(bounds.x1 - bounds.x0, 150, 1);
  EXPECT_NEAR(bounds.y0, 70, 1);
  EXPECT_GT(bounds.y1 - bounds.y0, 12) << "lower than its label";
  EXPECT_LT(bounds.y1 - bounds.y0, 40);
  // The label: light text on the face.
  const auto light = [](Rgb c) { return c.r > 180 && c.g > 180 && c.b > 180 && !isWhite(c); };
  EXPECT_GE(testing_support::countPixels(s, bounds, light), 40) << b.name << ": no label on the face";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest,
                         ::testing::Values(ButtonCase{"GENERATE", 20}, ButtonCase{"EXPORT", 190}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ConsoleShowsTheTwoButtonWarnings) {
  openedFlower();  // set-up and a hundred frames have run
  const std::string warning =
      "[warning] OFXUILABELBUTTON: DON'T USE THIS CONSTRUCTOR. THIS WILL BE REMOVED ON FUTURE RELEASES.";
  EXPECT_EQ(program().standardOutput(), warning + "\n" + warning + "\n");
}

}  // namespace
