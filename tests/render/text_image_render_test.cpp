// Pixels of TrueType text and images in the window: glyphs land inside their measured box in
// the current colour, and a picture shows upright, unmirrored and in its own colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/of_app_runner.h"
#include "core/of_base_app.h"
#include "core/of_context.h"
#include "gl_window.h"
#include "graphics/of_graphics.h"
#include "graphics/of_image.h"
#include "graphics/of_true_type_font.h"
#include "platform/image_codec.h"
#include "test_support.h"

namespace {

using testing_support::Pixels;
using testing_support::renderApp;
using testing_support::renderScene;

const ofColor kWhite(255, 255, 255, 255);

// A pixel covers [x, x+1), so it counts as inside when that square overlaps the box grown by `by`
// on each side. With box.x 20 and by 1, pixel 19 passes (20 > 19) and pixel 18 fails (19 > 19 is
// false).
bool insideGrown(const ofRectangle& r, int x, int y, float by) {
  return x + 1 > r.x - by && y + 1 > r.y - by && x < r.getMaxX() + by && y < r.getMaxY() + by;
}

TEST(TrueTypeText, InksOnlyItsBoxInTheCurrentColour) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.loadFont("GUI/NewMedia Fett.ttf", 25, true, false, false, 0.3f, 0));
  // The box is measured at the same origin the string is drawn at, so both are in window
  // coordinates.
  const ofRectangle box = font.getStringBoundingBox("Orvanta", 20, 50);
  const Pixels px = renderScene([&] {
    ofSetColor(200, 0, 0);
    font.drawString("Orvanta", 20, 50);
  });
  int solid = 0, strays = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 400; ++x) {
      const ofColor c = px.at(x, y);
      // Background pixels are skipped: only inked pixels are tested against the box.
      if (c == kWhite) continue;
      // Filtering may spread a glyph's edge into the next pixel.
      if (!insideGrown(box, x, y, 1.f)) ++strays;
      // Only pixels in exactly the drawn colour count as solid; blended edge pixels do not.
      if (c == ofColor(200, 0, 0, 255)) ++solid;
    }
  EXPECT_EQ(strays, 0);
  EXPECT_GT(solid, 100) << "the strokes' middles are the full colour";
}

TEST(TrueTypeText, SmoothEdgesBlendWithTheBackground) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.loadFont("GUI/NewMedia Fett.ttf", 8, true, true, false, 0.3f, 150));
  const Pixels px = renderScene([&] {
    ofSetColor(0, 0, 0);
    font.drawString("GENERATE", 100, 100);
  });
  int greys = 0;
  for (int y = 70; y < 110; ++y)
    for (int x = 95; x < 250; ++x) {
      const ofColor c = px.at(x, y);
      // Equal channels strictly between 40 and 215 are neither the white background nor full black
      // ink, so they must be a blend of the two.
      if (c.r > 40 && c.r < 215 && c.r == c.g && c.g == c.b) ++greys;
    }
  EXPECT_GT(greys, 20);
}

// Four 2 x 2 blocks: red top left, green top right, blue bottom left, yellow bottom right.
std::string writeQuadrants() {
  const unsigned char colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  std::vector<unsigned char> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Each 2 x 2 block picks one colour: x 3, y 1 gives (0 * 2) + 1 = 1, green, top right.
      const unsigned char* c = colours[(y / 2) * 2 + x / 2];
      px.insert(px.end(), c, c + 3);
    }
  const std::string path = ::testing::TempDir() + "orvanta-render-quadrants.png";
  EXPECT_TRUE(tk::encodeImageFile(path, 4, 4, 3, px.data()));
  return path;
}

TEST(ImageOnScreen, ShowsThePictureUprightInTheRectangle) {
  ofImage image;
  ASSERT_TRUE(image.loadImage(writeQuadrants()));
  const Pixels px = renderScene([&] {
    ofSetColor(255, 255, 255);
    image.draw(300, 200, 80, 60);
  });
  // The 80 x 60 rectangle splits at x 340 and y 230, so each sample lies inside one quadrant.
  EXPECT_EQ(px.at(310, 210), ofColor(255, 0, 0, 255));
  EXPECT_EQ(px.at(370, 210), ofColor(0, 255, 0, 255));
  EXPECT_EQ(px.at(310, 250), ofColor(0, 0, 255, 255));
  EXPECT_EQ(px.at(370, 250), ofColor(255, 255, 0, 255));
  // These four samples lie one pixel beyond each edge of the drawn rectangle.
  EXPECT_EQ(px.at(299, 230), kWhite);
  EXPECT_EQ(px.at(381, 230), kWhite);
  EXPECT_EQ(px.at(340, 199), kWhite);
  EXPECT_EQ(px.at(340, 261), kWhite);
}

TEST(ImageOnScreen, AnEmptyImageLeavesTheWindowAlone) {
  ofImage image;
  testing_support::LogCapture log;
  const Pixels px = renderScene([&] { image.draw(0, 0, 1024, 768); });
  // The unallocated texture is reported exactly once for the frame.
  EXPECT_EQ(log.count("texture is not allocated"), 1);
  // Strides of 37 and 41 sample the whole window without reading every pixel.
  for (int y = 0; y < 768; y += 37)
    for (int x = 0; x < 1024; x += 41) ASSERT_EQ(px.at(x, y), kWhite) << x << ", " << y;
}

}  // namespace
