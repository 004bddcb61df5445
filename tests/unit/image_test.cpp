// The image: decoding keeps rows top-down and channels in order whatever the file holds,
// reads outside the picture are white, failures log and leave the image empty, and drawing
// sends one textured rectangle whose texture is the image's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/of_data_path.h"
#include "graphics/of_graphics.h"
#include "graphics/of_image.h"
#include "platform/image_codec.h"
#include "test_support.h"

namespace {

using testing_support::LogCapture;
using testing_support::RecordingContext;

// What getColor returns for any point outside the picture and for an image that holds nothing.
const ofColor kWhite(255, 255, 255, 255);

// 3 x 2, every pixel different, so a flip, a mirror or a swapped channel shows.
const std::vector<ofColor> kPicture = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},      // top row
    {10, 20, 30, 255}, {200, 100, 50, 255}, {255, 255, 0, 255},  // bottom row
};

// Tests run side by side in separate processes: each writes only files of its own.
std::string tempPath(const std::string& name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Built from the suite and test names; parameterised names contain '/', so "Files/ImageDecoding"
  // and "KeepsEveryPixelInPlace/PngRgb" become Files_ImageDecoding.KeepsEveryPixelInPlace_PngRgb.
  std::string prefix = std::string(test->test_suite_name()) + "." + test->name() + ".";
  for (char& ch : prefix)
    if (ch == '/') ch = '_';
  return ::testing::TempDir() + "orvanta-" + prefix + name;
}

std::string writePicture(const std::string& name, int channels, unsigned char alpha = 255) {
  std::vector<unsigned char> px;
  for (const ofColor& c : kPicture) {
    // Interleaved rows, top row first, in kPicture order, with an alpha byte added only when
    // channels is 4.
    px.insert(px.end(), {c.r, c.g, c.b});
    if (channels == 4) px.push_back(alpha);
  }
  const std::string path = tempPath(name);
  // EXPECT rather than ASSERT, since a helper returning a value cannot use ASSERT; the path is
  // returned either way.
  EXPECT_TRUE(tk::encodeImageFile(path, 3, 2, channels, px.data()));
  return path;
}

std::string writeRaw(const std::string& name, const std::string& bytes) {
  const std::string path = tempPath(name);
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before any load reads it.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// ---- decoding ----

struct Decoding {
  const char* name;
  const char* extension;
  int channels;  // written
  // Written into every pixel's alpha and expected back from getColor.
  unsigned char alpha;
  friend std::ostream& operator<<(std::ostream& out, const Decoding& d) { return out << d.name; }
};

class ImageDecoding : public ::testing::TestWithParam<Decoding> {};

TEST_P(ImageDecoding, KeepsEveryPixelInPlace) {
  const Decoding d = GetParam();
  ofImage image;
  ASSERT_TRUE(image.loadImage(writePicture(std::string("picture.") + d.extension, d.channels, d.alpha)));
  EXPECT_TRUE(image.isAllocated());
  EXPECT_EQ(image.getWidth(), 3);
  EXPECT_EQ(image.getHeight(), 2);
  // The public float fields width and height must agree with getWidth and getHeight.
  EXPECT_EQ(image.width, 3.f);
  EXPECT_EQ(image.height, 2.f);
  EXPECT_EQ(image.getChannels(), d.channels);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      ofColor expected = kPicture[y * 3 + x];
      // With three channels the case's alpha is 255, matching the opaque alpha that getColor
      // reports.
      expected.a = d.alpha;
      EXPECT_EQ(image.getColor(x, y), expected) << "at " << x << ", " << y;
    }
  EXPECT_EQ(image.getPixels()[0], 255);
  // A row is 3 pixels × channels bytes, so index channels·3 is the red of the bottom-left pixel;
  // with 4 channels that is index 12, value 10.
  EXPECT_EQ(image.getPixels()[d.channels * 3], 10) << "the second row starts after three pixels";
}

INSTANTIATE_TEST_SUITE_P(Files, ImageDecoding,
                         // PNG drops an alpha channel that is all opaque, so TGA keeps that case.
                         ::testing::Values(Decoding{"PngRgb", "png", 3, 255}, Decoding{"PngRgba", "png", 4, 90},
                                           Decoding{"TgaRgbaOpaque", "tga", 4, 255},
                                           Decoding{"BmpRgb", "bmp", 3, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageDecoding, GreyBecomesThreeEqualChannels) {
  ofImage image;
  // A binary PGM of 2 × 1 grey pixels with a maximum of 255, which must load as three equal
  // channels per pixel.
  ASSERT_TRUE(image.loadImage(writeRaw("grey.pgm", std::string("P5\n2 1\n255\n") + '\x40' + '\xC0')));
  EXPECT_EQ(image.getChannels(), 3);
  EXPECT_EQ(image.getColor(0, 0), ofColor(0x40, 0x40, 0x40, 255));
  EXPECT_EQ(image.getColor(1, 0), ofColor(0xC0, 0xC0, 0xC0, 255));
}

TEST(ImageDecoding, JpegKeepsAFlatColourClose) {
  std::vector<unsigned char> orange;
  // A flat 16 × 16 block, sampled at (8, 8) away from the edges.
  for (int i = 0; i < 16 * 16; ++i) orange.insert(orange.end(), {230, 120, 40});
  const std::string path = tempPath("flat.jpg");
  ASSERT_TRUE(tk::encodeImageFile(path, 16, 16, 3, orange.data()));
  ofImage image;
  ASSERT_TRUE(image.loadImage(path));
  const ofColor c = image.getColor(8, 8);
  // JPEG is lossy: a flat block comes back within a few levels.
  EXPECT_NEAR(c.r, 230, 4);
  EXPECT_NEAR(c.g, 120, 4);
  EXPECT_NEAR(c.b, 40, 4);
  EXPECT_EQ(c.a, 255);
}

TEST(ImageDecoding, RelativeNamesAreReadFromTheDataFolder) {
  const std::string path = writePicture("relative.png", 3);
  const size_t slash = path.rfind('/');
  // Points the data root at the picture's folder so the bare file name resolves there; the root is
  // restored before the assert, so a failure cannot leave it changed.
  ofSetDataPathRoot(path.substr(0, slash + 1));
  ofImage image;
  const bool ok = image.loadImage(path.substr(slash + 1));
  ofSetDataPathRoot(testing_support::dataDir());
  ASSERT_TRUE(ok);
  // kPicture[5] is the bottom-right pixel at (2, 1).
  EXPECT_EQ(image.getColor(2, 1), kPicture[5]);
}

class ColorOutside : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ColorOutside, IsOpaqueWhite) {
  ofImage image;
  ASSERT_TRUE(image.loadImage(writePicture("outside.png", 3)));
  EXPECT_EQ(image.getColor(GetParam().first, GetParam().second), kWhite);
}

// Points one step past each edge, plus the far corner; coordinates equal to the width or height
// already lie outside.
INSTANTIATE_TEST_SUITE_P(Points, ColorOutside,
                         ::testing::Values(std::make_pair(-1, 0), std::make_pair(0, -1), std::make_pair(3, 0),
                                           std::make_pair(0, 2), std::make_pair(3, 2)));

// ---- failures ----

struct Failure {
  const char* name;
  std::string bytes;  // written under the name first unless empty
  friend std::ostream& operator<<(std::ostream& out, const Failure& f) { return out << f.name; }
};

// The data folder's picture cut short: the JPEG decoder fills what is missing with grey.
std::string pictureBytes() {
  std::ifstream in(ofToDataPath("GUI/colorPickerImage.jpg", true), std::ios::binary);
  // Reads the whole file into a string, byte for byte.
  return std::string(std::istreambuf_iterator<char>(in), {});
}
std::string halfThePicture() {
  const std::string all = pictureBytes();
  return all.substr(0, all.size() / 2);
}
// Every segment up to and with the start of the scan, and no picture data.
std::string headerOfThePicture() {
  const std::string all = pictureBytes();
  const size_t scan = all.find("\xFF\xDA");
  // If there is no scan marker, or too few bytes to hold its length, the whole file is returned
  // instead.
  if (scan == std::string::npos || scan + 4 > all.size()) return all;
  // The two bytes after the marker give a big-endian length that counts themselves, so the header
  // ends at scan + 2 + length; bytes 0x00 0x0C give 12 and a cut at scan + 14.
  const size_t length = static_cast<unsigned char>(all[scan + 2]) * 256 + static_cast<unsigned char>(all[scan + 3]);
  return all.substr(0, scan + 2 + length);
}

class ImageFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(ImageFailure, LogsThePathPassedAndLeavesTheImageEmpty) {
  const Failure f = GetParam();
  // An empty bytes string means a name that is not in the data folder; any other case is written
  // under a .png name whatever its content, and the log must quote exactly this string.
  const std::string file = f.bytes.empty() ? "GUI/no such picture.jpg" : writeRaw(std::string(f.name) + ".png", f.bytes);
  ofImage image;
  // A good picture is loaded first, so the test also shows that a failed load clears what was
  // there.
  ASSERT_TRUE(image.loadImage(writePicture("before.png", 3))) << "a failed load also drops what was there";
  LogCapture log;
  EXPECT_FALSE(image.loadImage(file));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "[error] Couldn't load image from " + file);
  EXPECT_FALSE(image.isAllocated());
  EXPECT_EQ(image.getWidth(), 0);
  EXPECT_EQ(image.getHeight(), 0);
  EXPECT_EQ(image.getChannels(), 0);
  EXPECT_EQ(image.getPixels(), nullptr);
  EXPECT_EQ(image.getColor(0, 0), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Files, ImageFailure,
                         ::testing::Values(Failure{"Missing", ""}, Failure{"NotAPicture", "just some words"},
                                           Failure{"TruncatedPng", "\x89PNG\r\n\x1a\n"},
                                           Failure{"TruncatedJpeg", halfThePicture()},
                                           Failure{"JpegHeaderOnly", headerOfThePicture()}),
                         [](const auto& info) { return std::string(info.param.name); });

// An image never loaded logs one warning per draw, with or without a size, and records no
// primitive.
TEST(EmptyImage, WarnsAtEveryDrawAndDrawsNothing) {
  ofImage image;
  RecordingContext rc;
  LogCapture log;
  image.draw(0, 0, 100, 50);
  image.draw(0, 0);
  EXPECT_TRUE(rc.recorder.primitives.empty());
  ASSERT_EQ(log.lines.size(), 2u);
  for (const auto& line : log.lines) EXPECT_EQ(line, "[warning] ofGLRenderer::draw(): texture is not allocated");
}

// ---- drawing ----

TEST(ImageDraw, SendsTheWholePictureIntoTheRectangle) {
  // The colour, with alpha 128, and a translation of (3, 4) are set before drawing; the run must
  // carry the colour as its tint and the translation in its transform, not in the quad.
  ofImage image;
  const std::string path = writePicture("draw.png", 3);
  ASSERT_TRUE(image.loadImage(path));
  RecordingContext rc;
  ofSetColor(255, 255, 255, 128);
  ofTranslate(3, 4);
  image.draw(10, 20, 188.8f, 94.4f);
  image.draw(1, 2);
  const auto runs = rc.recorder.ofKind(tk::Primitive::TexturedQuads);
  ASSERT_EQ(runs.size(), 2u);
  tk::TexturedQuad scaled;
  // A quad runs from corner (x0, y0) to corner (x1, y1), which is the position plus the size
  // given.
  scaled.x0 = 10, scaled.y0 = 20, scaled.x1 = 10 + 188.8f, scaled.y1 = 20 + 94.4f;
  ASSERT_EQ(runs[0].quads.size(), 1u);
  EXPECT_EQ(runs[0].quads[0], scaled);
  EXPECT_EQ(runs[0].paint.color, ofColor(255, 255, 255, 128)) << "the current colour tints the picture";
  EXPECT_EQ(runs[0].transform.apply(0, 0).x, 3);
  // The run's text field holds the path that was loaded.
  EXPECT_EQ(runs[0].text, path);
  tk::TexturedQuad natural;
  // Without a size the picture is drawn at its natural 3 × 2, from (1, 2) to (4, 4).
  natural.x0 = 1, natural.y0 = 2, natural.x1 = 4, natural.y1 = 4;
  EXPECT_EQ(runs[1].quads.at(0), natural);
}

TEST(ImageDraw, CentreModeCentresTheRectangleOnThePoint) {
  ofImage image;
  ASSERT_TRUE(image.loadImage(writePicture("centre.png", 3)));
  RecordingContext rc;
  // In centre mode draw(50, 50, 20, 10) spans 50 ± 10 across and 50 ± 5 down.
  ofSetRectMode(OF_RECTMODE_CENTER);
  image.draw(50, 50, 20, 10);
  const auto runs = rc.recorder.ofKind(tk::Primitive::TexturedQuads);
  ASSERT_EQ(runs.size(), 1u);
  tk::TexturedQuad centred;
  centred.x0 = 40, centred.y0 = 45, centred.x1 = 60, centred.y1 = 55;
  EXPECT_EQ(runs[0].quads.at(0), centred);
}

TEST(ImageDraw, EveryLoadIsItsOwnTexture) {
  ofImage a, b;
  ASSERT_TRUE(a.loadImage(writePicture("a.png", 3)));
  ASSERT_TRUE(b.loadImage(writePicture("b.png", 4)));
  // A copy draws with its source's texture id, while reloading a gives it a new id.
  const ofImage copy = a;
  RecordingContext rc;
  a.draw(0, 0);
  b.draw(0, 0);
  copy.draw(0, 0);
  ASSERT_TRUE(a.loadImage(writePicture("a2.png", 4)));
  a.draw(0, 0);
  const auto runs = rc.recorder.ofKind(tk::Primitive::TexturedQuads);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_NE(runs[0].textureId, runs[1].textureId);
  EXPECT_EQ(runs[0].textureId, runs[2].textureId) << "a copy shows the same pixels";
  EXPECT_NE(runs[3].textureId, runs[0].textureId) << "new pixels under the old texture would show stale ones";
}

}  // namespace
