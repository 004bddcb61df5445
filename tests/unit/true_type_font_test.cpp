// The TrueType font on the data folder's face: what a failed load logs and leaves, how text is
// laid out and measured, what reaches the renderer, and how size, resolution, character set
// and anti-aliasing change the glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "core/of_data_path.h"
#include "graphics/of_graphics.h"
#include "graphics/of_true_type_font.h"
#include "test_support.h"

namespace {

using testing_support::LogCapture;
using testing_support::RecordingContext;

// Path within the data folder; every helper below loads this face.
const char* kFont = "GUI/NewMedia Fett.ttf";

// The two fixed arguments, false and 0.3f, are passed unchanged in every helper call. A failed
// load fails the test through EXPECT_TRUE but still returns the unloaded font.
ofTrueTypeFont loaded(int points = 8, int dpi = 150, bool full = true, bool antialiased = true) {
  ofTrueTypeFont font;
  EXPECT_TRUE(font.loadFont(kFont, points, antialiased, full, false, 0.3f, dpi));
  return font;
}

// The text primitives one drawString call sends.
std::vector<tk::Primitive> drawn(const ofTrueTypeFont& font, const std::string& text, float x, float y) {
  // Drawing made while rc exists is recorded in rc.recorder; only textured-quad primitives are
  // kept, so a draw that inks nothing yields an empty list.
  RecordingContext rc;
  font.drawString(text, x, y);
  return rc.recorder.ofKind(tk::Primitive::TexturedQuads);
}

// Smallest rectangle holding every quad, widened edge by edge from the first; quads (0,0)-(4,6)
// and (5,-2)-(9,3) give {0, -2, 9, 8}. An empty list throws from at(0).
ofRectangle unionOf(const std::vector<tk::TexturedQuad>& quads) {
  float x0 = quads.at(0).x0, y0 = quads[0].y0, x1 = quads[0].x1, y1 = quads[0].y1;
  for (const auto& q : quads) x0 = std::min(x0, q.x0), y0 = std::min(y0, q.y0), x1 = std::max(x1, q.x1), y1 = std::max(y1, q.y1);
  return {x0, y0, x1 - x0, y1 - y0};
}

// ---- failed loads ----

struct FailedLoad {
  const char* name;
  std::string file;      // as passed to loadFont; in the temporary folder when content is given
  std::string content;   // written to the file first unless empty
  // Words the log line must carry between the prefix and the path.
  std::string reason;
  // The FreeType error number expected at the end of the log line.
  int error;
  friend std::ostream& operator<<(std::ostream& out, const FailedLoad& f) { return out << f.name << ": " << f.file; }
};

class FontLoadFailure : public ::testing::TestWithParam<FailedLoad> {};

TEST_P(FontLoadFailure, LogsTheReasonTheFullPathAndTheErrorNumber) {
  const FailedLoad& c = GetParam();
  // A file with content lives under gtest's temporary folder; a missing file keeps its path within
  // the data folder.
  const std::string file = c.content.empty() ? c.file : ::testing::TempDir() + c.file;
  // The full path both receives the content and must appear in the logged line.
  const std::string path = ofToDataPath(file, true);
  if (!c.content.empty()) std::ofstream(path) << c.content;
  LogCapture log;
  ofTrueTypeFont font;
  EXPECT_FALSE(font.loadFont(file, 25, true, false, false, 0.3f, 0));
  // Removed before the assertions, so a failing check does not leave the file behind.
  if (!c.content.empty()) std::remove(path.c_str());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "[error] ofTrueTypeFont::loadFont - " + c.reason + ": " + path +
                              ": FT_Error = " + std::to_string(c.error));
  EXPECT_FALSE(font.isLoaded());
}

// A missing file and a file of plain words must log different reasons and error numbers.
INSTANTIATE_TEST_SUITE_P(
    Files, FontLoadFailure,
    ::testing::Values(FailedLoad{"Missing", "GUI/no such font.ttf", "", "INVALID FILENAME", 1},
                      FailedLoad{"NotAFont", "orvanta-not-a-font.ttf", "plain words, no glyphs", "unknown freetype", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the five calls, two draws and three measures, logs one error; the box of an unloaded
// font is empty at the given point.
TEST(UnloadedFont, LogsAnErrorAtEveryDrawOrMeasureAndDrawsNothing) {
  ofTrueTypeFont font;
  RecordingContext rc;
  LogCapture log;
  font.drawString("Orvanta", 20, 50);
  font.drawString("Orvanta", 20, 50);
  EXPECT_EQ(font.getStringBoundingBox("Orvanta", 3, 4), ofRectangle(3, 4, 0, 0));
  EXPECT_EQ(font.stringWidth("Orvanta"), 0);
  EXPECT_EQ(font.stringHeight("Orvanta"), 0);
  EXPECT_TRUE(rc.recorder.primitives.empty());
  ASSERT_EQ(log.lines.size(), 5u);
  for (size_t i = 0; i < log.lines.size(); ++i) EXPECT_EQ(log.levels[i], OF_LOG_ERROR) << log.lines[i];
}

// The failed reload leaves the font unloaded instead of keeping the earlier 8 pt face, so drawing
// sends nothing.
TEST(UnloadedFont, AFailedReloadDropsTheEarlierFace) {
  ofTrueTypeFont font = loaded();
  LogCapture log;
  EXPECT_FALSE(font.loadFont("GUI/no such font.ttf", 8));
  EXPECT_FALSE(font.isLoaded());
  EXPECT_TRUE(drawn(font, "A", 0, 0).empty());
}

// ---- layout and what is drawn ----

TEST(DrawString, SendsOneGlyphRunInTheCurrentColourAndTransform) {
  const ofTrueTypeFont font = loaded();
  RecordingContext rc;
  ofSetColor(10, 20, 30, 200);
  ofTranslate(5, 7);
  // Five characters, of which only A, B and C ink a glyph.
  font.drawString("A B\tC", 20, 50);
  const auto runs = rc.recorder.ofKind(tk::Primitive::TexturedQuads);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "A B\tC");
  EXPECT_EQ(runs[0].paint.color, ofColor(10, 20, 30, 200));
  // The transform holds only the translation (5, 7); the draw position 20, 50 lives in the quad
  // coordinates.
  EXPECT_EQ(runs[0].transform.apply(0, 0).x, 5);
  EXPECT_EQ(runs[0].transform.apply(0, 0).y, 7);
  EXPECT_EQ(runs[0].quads.size(), 3u) << "a space and a tab ink nothing";
  // Each quad's texture coordinates lie within 0..1 and span a nonzero range in both directions.
  for (const auto& q : runs[0].quads) {
    EXPECT_GE(q.u0, 0);
    EXPECT_LE(q.u1, 1);
    EXPECT_LT(q.u0, q.u1);
    EXPECT_GE(q.v0, 0);
    EXPECT_LE(q.v1, 1);
    EXPECT_LT(q.v0, q.v1);
  }
  // Quads follow the text order, so the first two are A and B.
  EXPECT_LT(runs[0].quads[0].x1, runs[0].quads[1].x0) << "the space separates A and B";
}

TEST(DrawString, CapitalsStandOnTheBaselineFromTheLeftEnd) {
  // 25 pt at 96 dpi with the basic character set, about 33 pixels to the em.
  const ofTrueTypeFont font = loaded(25, 96, false);
  const auto runs = drawn(font, "H", 20, 50);
  ASSERT_EQ(runs.size(), 1u);
  const tk::TexturedQuad& h = runs[0].quads.at(0);
  // y grows downward, so the bottom edge y1 sits within a pixel of the baseline y 50.
  EXPECT_NEAR(h.y1, 50, 1) << "the bottom of H is on the baseline";
  EXPECT_LT(h.y0, 50 - 15) << "H rises above the baseline";
  EXPECT_GE(h.x0, 20);
  // Only a small left bearing may separate the glyph from the draw position.
  EXPECT_LT(h.x0, 20 + 5);
}

TEST(DrawString, ANewLineStartsBelowAtTheLeftEnd) {
  const ofTrueTypeFont font = loaded();
  const auto runs = drawn(font, "H\nH", 30, 40);
  ASSERT_EQ(runs.at(0).quads.size(), 2u);
  const auto& a = runs[0].quads[0];
  const auto& b = runs[0].quads[1];
  EXPECT_FLOAT_EQ(b.x0, a.x0);
  // The second line starts at the same x, exactly one line height lower.
  EXPECT_FLOAT_EQ(b.y0 - a.y0, font.getLineHeight());
}

TEST(DrawString, NothingInkedSendsNothing) {
  const ofTrueTypeFont font = loaded();
  // Empty or blank text sends no primitive at all, not an empty run.
  EXPECT_TRUE(drawn(font, "", 0, 0).empty());
  EXPECT_TRUE(drawn(font, "   ", 0, 0).empty());
}

// ---- measuring ----

TEST(Measure, TheBoxIsWhereTheGlyphsAreDrawn) {
  const ofTrueTypeFont font = loaded();
  // Digits, punctuation, descenders and a line break: each box must equal the union of the drawn
  // quads exactly.
  for (const std::string text : {"SIZE: 250.00", "gypsy", "CENTRE CURVE: 0.25, 0.80", "A\nBC"}) {
    const auto runs = drawn(font, text, 12, 34);
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(font.getStringBoundingBox(text, 12, 34), unionOf(runs[0].quads)) << text;
  }
}

TEST(Measure, WidthAndHeightAreTheBoxAnywhere) {
  const ofTrueTypeFont font = loaded();
  const ofRectangle atOrigin = font.getStringBoundingBox("GENERATE", 0, 0);
  const ofRectangle moved = font.getStringBoundingBox("GENERATE", 100, 60);
  // The box moves with the position while its size stays the same, so width and height are the box
  // measured anywhere.
  EXPECT_FLOAT_EQ(moved.x - atOrigin.x, 100);
  EXPECT_FLOAT_EQ(moved.y - atOrigin.y, 60);
  EXPECT_FLOAT_EQ(font.stringWidth("GENERATE"), atOrigin.width);
  EXPECT_FLOAT_EQ(font.stringHeight("GENERATE"), atOrigin.height);
  EXPECT_GT(font.stringWidth("GENERATE"), font.stringWidth("EXPORT"));
  EXPECT_GT(font.stringHeight("Hg"), font.stringHeight("H")) << "a descender reaches below the baseline";
}

TEST(Measure, AnEmptyTextHasAnEmptyBoxAtItsStart) {
  const ofTrueTypeFont font = loaded();
  EXPECT_EQ(font.getStringBoundingBox("", 7, 9), ofRectangle(7, 9, 0, 0));
  // A lone space inks nothing, so its measured width is 0.
  EXPECT_EQ(font.stringWidth(" "), 0);
}

TEST(Metrics, LineAndSpaceFollowTheFace) {
  const ofTrueTypeFont font = loaded();
  // getSize answers the point size given at load.
  EXPECT_EQ(font.getSize(), 8);
  EXPECT_GT(font.getLineHeight(), font.stringHeight("Hg"));
  EXPECT_GT(font.getSpaceSize(), 0);
  EXPECT_LT(font.getSpaceSize(), font.stringWidth("W"));
}

// ---- size, resolution, character set, anti-aliasing ----

struct Scale {
  int points, dpi;
  friend std::ostream& operator<<(std::ostream& out, const Scale& s) { return out << s.points << " pt at " << s.dpi << " dpi"; }
};

class FontScale : public ::testing::TestWithParam<Scale> {};

// A capital's height follows points x dpi / 72 pixels; hinting may move an edge by a pixel.
TEST_P(FontScale, CapitalHeightFollowsPointsAndResolution) {
  const Scale s = GetParam();
  // Pixels to the em, with resolution 0 taken as 96: 25 pt at 0 dpi gives 25 * 96 / 72 = 33.3, so
  // H must be about 24.3 pixels tall, give or take 1.5.
  const float em = s.points * (s.dpi ? s.dpi : 96) / 72.f;
  const float capHeight = loaded(s.points, s.dpi).stringHeight("H");
  EXPECT_NEAR(capHeight / em, 0.73f, 1.5f / em);
}

INSTANTIATE_TEST_SUITE_P(StartUpSizes, FontScale,
                         ::testing::Values(Scale{25, 0}, Scale{25, 96}, Scale{10, 150}, Scale{8, 150}, Scale{6, 150},
                                           Scale{40, 72}),
                         [](const auto& info) {
                           // Builds names such as 25PointsAt0Dpi, which gtest requires to be
                           // identifiers.
                           return std::to_string(info.param.points) + "PointsAt" + std::to_string(info.param.dpi) + "Dpi";
                         });

TEST(FontScale, ResolutionZeroIsNinetySixDpi) {
  EXPECT_EQ(loaded(25, 0).getStringBoundingBox("Orvanta", 20, 50),
            loaded(25, 96).getStringBoundingBox("Orvanta", 20, 50));
}

TEST(CharacterSet, LatinOneOnlyWithTheFullSet) {
  const std::string text = "\xE9\xC4";  // e-acute and A-umlaut, one byte each
  // The full set draws both accented letters; the basic set draws neither.
  EXPECT_EQ(drawn(loaded(8, 150, true), text, 0, 0).at(0).quads.size(), 2u);
  EXPECT_TRUE(drawn(loaded(8, 150, false), text, 0, 0).empty());
  const ofTrueTypeFont basic = loaded(8, 150, false);
  // The literal is split after \xE9 because B is a hex digit and would otherwise join the escape.
  EXPECT_FLOAT_EQ(basic.getStringBoundingBox("A\xE9" "B", 0, 0).width,
                  basic.getStringBoundingBox("A B", 0, 0).width)
      << "a code outside the set advances like a space";
}

// Keeps the coverage pixels that reach the renderer.
class CoverageCapture : public tk::RecordingRenderer {
public:
  // Keeps the channel count, filtering and a copy of the texture bytes, then forwards so the base
  // recorder still records the draw.
  void drawTexturedQuads(const tk::TextureSource& t, const std::vector<tk::TexturedQuad>& quads,
                         const tk::Affine2D& m, const ofColor& tint, const std::string& label) override {
    channels = t.channels;
    linear = t.linearFiltering;
    // The byte count is computed in size_t, so width * height * channels cannot overflow int.
    pixels.assign(t.pixels, t.pixels + static_cast<size_t>(t.width) * t.height * t.channels);
    tk::RecordingRenderer::drawTexturedQuads(t, quads, m, tint, label);
  }
  int channels = 0;
  bool linear = false;
  std::vector<unsigned char> pixels;
};

struct Smoothing {
  bool antialiased;
  bool expectGreys;
  friend std::ostream& operator<<(std::ostream& out, const Smoothing& s) {
    return out << (s.antialiased ? "antialiased" : "not antialiased");
  }
};

class FontSmoothing : public ::testing::TestWithParam<Smoothing> {};

TEST_P(FontSmoothing, CoverageIsGreyOnlyWhenAntialiased) {
  const ofTrueTypeFont font = loaded(10, 150, true, GetParam().antialiased);
  CoverageCapture capture;
  // A 1024 x 768 context whose renderer is the capture, so the font's texture reaches
  // drawTexturedQuads above.
  tk::ScopedContext scope(1024, 768, &capture);
  font.drawString("Orvanta @%&", 0, 100);
  ASSERT_EQ(capture.channels, 1);
  // Linear filtering is on exactly when the glyphs are anti-aliased.
  EXPECT_EQ(capture.linear, GetParam().antialiased);
  // A grey is any coverage value strictly between 0 and 255.
  const bool greys = std::any_of(capture.pixels.begin(), capture.pixels.end(),
                                 [](unsigned char v) { return v != 0 && v != 255; });
  EXPECT_EQ(greys, GetParam().expectGreys);
  // Both modes must contain fully covered pixels.
  EXPECT_TRUE(std::count(capture.pixels.begin(), capture.pixels.end(), 255) > 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, FontSmoothing, ::testing::Values(Smoothing{true, true}, Smoothing{false, false}),
                         [](const auto& info) { return std::string(info.param.antialiased ? "Antialiased" : "Plain"); });

// A copy reloaded at 20 pt grows wider while the original keeps its 8 pt width and its own glyph
// texture.
TEST(FontCopies, ReloadingACopyLeavesTheOriginal) {
  const ofTrueTypeFont original = loaded(8, 150);
  const float width = original.stringWidth("PETAL");
  ofTrueTypeFont copy = original;
  EXPECT_FLOAT_EQ(copy.stringWidth("PETAL"), width);
  ASSERT_TRUE(copy.loadFont(kFont, 20, true, true, false, 0.3f, 150));
  EXPECT_GT(copy.stringWidth("PETAL"), width);
  EXPECT_FLOAT_EQ(original.stringWidth("PETAL"), width);
  EXPECT_NE(drawn(copy, "P", 0, 0).at(0).textureId, drawn(original, "P", 0, 0).at(0).textureId)
      << "different glyph pixels must not share a texture";
}

}  // namespace
