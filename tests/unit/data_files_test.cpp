// The two data files the program reads at start-up, as the build lays them into the data
// folder: the colour-picker picture and the panel and title font, opened the way the program
// opens them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>

#include "core/of_data_path.h"
#include "graphics/of_image.h"
#include "graphics/of_true_type_font.h"
#include "test_support.h"

namespace {

using testing_support::LogCapture;

// The picture must exist in the data folder, start as a JPEG and load without any log output, with
// three colour channels and at least the size the widest sampler needs.
TEST(PickerImage, IsAJpegThatLoadsFromTheDataFolder) {
  // Resolved through ofToDataPath, so this reads the same file that loadImage opens below; binary
  // mode keeps the bytes unchanged.
  std::ifstream file(ofToDataPath("GUI/colorPickerImage.jpg"), std::ios::binary);
  char magic[2] = {};
  // read returns the stream, which tests false when fewer than two bytes arrive, so an absent or
  // empty file stops the test here rather than at the byte checks.
  ASSERT_TRUE(file.read(magic, 2)) << "the build writes the picture into the data folder";
  // The first two bytes must be the JPEG start-of-image marker; the cast to unsigned char keeps
  // the comparison independent of whether char is signed.
  EXPECT_EQ(static_cast<unsigned char>(magic[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(magic[1]), 0xD8);

  // LogCapture collects log lines while it lives, so an empty list means the load logged nothing
  // at all.
  LogCapture log;
  ofImage image;
  ASSERT_TRUE(image.loadImage("GUI/colorPickerImage.jpg"));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(image.getChannels(), 3);
  // At least a pixel of image for each pixel of the widest sampler on a 1024-pixel window.
  EXPECT_GE(image.getWidth(), 189);
  EXPECT_GE(image.getHeight(), 95);
}

// JPEG is lossy: colours are checked a few levels wide.
bool near(const ofColor& c, int r, int g, int b, int tolerance = 12) {
  // The channels are promoted to int before subtracting, so std::abs sees a signed gap; for
  // example c.r 250 against 255 gives 5, which is inside the default 12.
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST(PickerImage, OffersWhiteBlackAndTheFullColours) {
  ofImage image;
  ASSERT_TRUE(image.loadImage("GUI/colorPickerImage.jpg"));
  const int w = image.getWidth(), h = image.getHeight();
  // The middle column must run from white on the top row to black on the bottom row, so brightness
  // falls from top to bottom.
  EXPECT_TRUE(near(image.getColor(w / 2, 0), 255, 255, 255)) << image.getColor(w / 2, 0);
  EXPECT_TRUE(near(image.getColor(w / 2, h - 1), 0, 0, 0)) << image.getColor(w / 2, h - 1);
  struct Hue {
    int r, g, b;
  };
  // Each of the six full hues must appear somewhere along the middle row, matched with the wider
  // tolerance of 24.
  for (const Hue hue : {Hue{255, 0, 0}, Hue{255, 255, 0}, Hue{0, 255, 0}, Hue{0, 255, 255}, Hue{0, 0, 255},
                        Hue{255, 0, 255}}) {
    bool found = false;
    // The scan stops at the first pixel close enough to the hue, so one match per hue is all that
    // is needed.
    for (int x = 0; x < w && !found; ++x) found = near(image.getColor(x, h / 2), hue.r, hue.g, hue.b, 24);
    EXPECT_TRUE(found) << "no " << hue.r << "," << hue.g << "," << hue.b << " along the middle row";
  }
}

// One font load as the program makes it at start-up; name also becomes the suffix of the generated
// test name.
struct StartUpLoad {
  const char* name;
  int points;
  bool fullCharacterSet;
  int dpi;
  // Lets gtest print the case readably in failure messages.
  friend std::ostream& operator<<(std::ostream& out, const StartUpLoad& c) {
    return out << c.name << ": " << c.points << " pt at " << c.dpi << " dpi";
  }
};

class PanelFont : public ::testing::TestWithParam<StartUpLoad> {};

TEST_P(PanelFont, LoadsAsTheProgramLoadsIt) {
  const StartUpLoad& c = GetParam();
  LogCapture log;
  ofTrueTypeFont font;
  // Only the point size, the character-set flag and the dpi change between cases; the other
  // arguments are the same in every load in this file.
  ASSERT_TRUE(font.loadFont("GUI/NewMedia Fett.ttf", c.points, true, c.fullCharacterSet, false, 0.3f, c.dpi));
  EXPECT_TRUE(log.lines.empty());
  // A positive width and height show that glyphs were actually built for the help line and a
  // sample word.
  EXPECT_GT(font.stringWidth("SPACEKEY DISPLAY THE PARAMETERS."), 0);
  EXPECT_GT(font.stringHeight("Orvanta"), 0);
}

// The name lambda gives test names such as Loads/PanelFont.LoadsAsTheProgramLoadsIt/Title.
INSTANTIATE_TEST_SUITE_P(Loads, PanelFont,
                         ::testing::Values(StartUpLoad{"Title", 25, false, 0}, StartUpLoad{"Large", 10, true, 150},
                                           StartUpLoad{"Medium", 8, true, 150}, StartUpLoad{"Small", 6, true, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelFont, LargerSizesMeasureLarger) {
  ofTrueTypeFont large, medium, small;
  ASSERT_TRUE(large.loadFont("GUI/NewMedia Fett.ttf", 10, true, true, false, 0.3f, 150));
  ASSERT_TRUE(medium.loadFont("GUI/NewMedia Fett.ttf", 8, true, true, false, 0.3f, 150));
  ASSERT_TRUE(small.loadFont("GUI/NewMedia Fett.ttf", 6, true, true, false, 0.3f, 150));
  // The same string at 10, 8 and 6 points with equal dpi must measure strictly narrower at each
  // step, and line height must fall the same way.
  EXPECT_GT(large.stringWidth("PETAL COLOR"), medium.stringWidth("PETAL COLOR"));
  EXPECT_GT(medium.stringWidth("PETAL COLOR"), small.stringWidth("PETAL COLOR"));
  EXPECT_GT(large.getLineHeight(), medium.getLineHeight());
  EXPECT_GT(medium.getLineHeight(), small.getLineHeight());
}

}  // namespace
