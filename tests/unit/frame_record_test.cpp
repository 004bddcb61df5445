// A frame's record without a window: played back it gives every step as it came, repeats of
// one outline included; equal frames give equal records; the opening paint is the first clear
// and the fills straight after it, and ends at the first step of any other kind.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "renderers/frame_record.h"

namespace {

using tk::Affine2D;
using tk::FrameRecord;
using tk::Paint;
using tk::Vec2;

// Writes every step it is played as one line of text.
class Transcript : public tk::FramePlayer {
public:
  std::vector<std::string> lines;
  // Flushes the last pending line, since add only pushes the previous line when a new one begins.
  std::vector<std::string> done() {
    flushLine();
    return lines;
  }
  void frame(int w, int h) override { add() << "frame " << w << " " << h; }
  void clear(const ofColor& c) override { add() << "clear " << int(c.r) << " " << int(c.g) << " " << int(c.b) << " " << int(c.a); }
  void fill(const std::vector<Vec2>& o, bool same, const Affine2D& m, const Paint& p) override {
    // "same" marks a fill played back as reusing the previous outline; tx, the red channel and the
    // winding, printed as a number, tell the steps apart.
    auto& out = add() << "fill " << (same ? "same " : "") << m.tx << " " << int(p.color.r) << " " << p.winding;
    for (const Vec2& v : o) out << " " << v.x << "," << v.y;
  }
  void outline(const std::vector<Vec2>& o, bool closed, const Affine2D&, const Paint& p) override {
    add() << "outline " << o.size() << " " << closed << " " << p.lineWidth;
  }
  void rect(float x, float y, float w, float h, const Affine2D&, const Paint& p) override {
    add() << "rect " << x << " " << y << " " << w << " " << h << " " << p.fill;
  }
  void circle(float x, float y, float r, int n, const Affine2D&, const Paint&) override {
    add() << "circle " << x << " " << y << " " << r << " " << n;
  }
  void line(float x1, float y1, float x2, float y2, const Affine2D&, const Paint&) override {
    add() << "line " << x1 << " " << y1 << " " << x2 << " " << y2;
  }
  void bitmapText(const std::string& t, float x, float y, const Affine2D&, const ofColor&) override {
    add() << "text '" << t << "' " << x << " " << y;
  }
  void texture(const tk::TextureSource& t, const std::vector<tk::TexturedQuad>& q, const Affine2D&,
               const ofColor&) override {
    // Prints the id, version, size, quad count and the first quad's x1; q[0] requires at least one
    // quad.
    add() << "texture " << t.id << " v" << t.version << " " << t.width << "x" << t.height << " " << q.size() << " "
          << q[0].x1;
  }

private:
  // Pushes the finished previous line, then hands back the emptied stream for the next one.
  std::ostringstream& add() {
    flushLine();
    return current_;
  }
  void flushLine() {
    if (!current_.str().empty()) lines.push_back(current_.str());
    current_.str("");
  }
  std::ostringstream current_;
};

// kPetal and kOther differ only in their last point, so a fill of kOther never counts as a repeat
// of kPetal.
const std::vector<Vec2> kPetal{{0, 0}, {1, 2}, {0, 3}};
const std::vector<Vec2> kOther{{0, 0}, {1, 2}, {0, 4}};

// A default transform with only tx set, so each fill's line in the transcript can be told apart.
Affine2D shifted(float tx) {
  Affine2D m;
  m.tx = tx;
  return m;
}

// Winding and lineWidth 2 are fixed; the red channel identifies the step, and fill false gives an
// outlined shape.
Paint paint(unsigned char red, bool fill = true) {
  Paint p;
  p.color = ofColor(red, 0, 0, 255);
  p.fill = fill;
  p.winding = OF_POLY_WINDING_NONZERO;
  p.lineWidth = 2;
  return p;
}

// A frame with one of everything, petal copies sharing their outline.
void record(FrameRecord& r, const std::string& text = "hi") {
  r.begin(1024, 768);
  r.clear(ofColor(255, 255, 255, 255));
  r.fill(kPetal, shifted(1), paint(10));
  r.fill(kPetal, shifted(2), paint(10));
  r.rect(1, 2, 3, 4, {}, paint(20));
  r.fill(kPetal, shifted(3), paint(10));
  r.fill(kOther, shifted(4), paint(10));
  r.bitmapText(text, 5, 6, {}, ofColor(0, 0, 0, 255));
  tk::TextureSource t;
  t.id = 7, t.version = 3, t.width = 8, t.height = 9, t.channels = 1;
  r.texture(t, {{0, 0, 11, 12, 0, 0, 1, 1}}, {}, ofColor(255, 255, 255, 255));
  r.fill(kPetal, shifted(5), paint(10));
  r.outline(kPetal, true, {}, paint(30, false));
  r.line(1, 2, 3, 4, {}, paint(40, false));
  r.circle(5, 6, 7, 20, {}, paint(50));
}

TEST(FrameRecord, PlaysBackEveryStepInOrderWithRepeatedOutlinesMarked) {
  FrameRecord r;
  record(r);
  Transcript t;
  r.play(t);
  // In these lines a fill reads as tx, red and winding (nonzero prints as 1); outline as point
  // count, closed and line width; rect ends with the fill flag.
  const std::vector<std::string> expected{
      "frame 1024 768",
      "clear 255 255 255 255",
      "fill 1 10 1 0,0 1,2 0,3",
      "fill same 2 10 1 0,0 1,2 0,3",
      "rect 1 2 3 4 1",
      "fill same 3 10 1 0,0 1,2 0,3",  // a rectangle between copies keeps the run
      "fill 4 10 1 0,0 1,2 0,4",
      "text 'hi' 5 6",
      "texture 7 v3 8x9 1 11",
      "fill 5 10 1 0,0 1,2 0,3",  // text ended the run: the outline is written again
      "outline 3 1 2",
      "line 1 2 3 4",
      "circle 5 6 7 20",
  };
  EXPECT_EQ(t.done(), expected);
}

TEST(FrameRecord, EqualFramesGiveEqualRecordsAndAnyDifferenceShows) {
  FrameRecord a, b;
  record(a);
  record(b);
  // Two identical recordings compare equal; a text of the same length but different letters must
  // still differ, as must a longer one.
  EXPECT_TRUE(a == b);
  record(b, "ho");
  EXPECT_FALSE(a == b);
  record(b, "hi!");  // a longer text
  EXPECT_FALSE(a == b);
}

TEST(FrameRecord, TheOpeningPaintEndsAtTheFirstStepThatIsNotAFill) {
  FrameRecord r;
  r.begin(10, 10);
  r.clear(ofColor(1, 2, 3, 4));
  // A begin and one clear end exactly at kClearEnds, with no opening paint counted yet.
  const std::size_t afterClear = r.size();
  EXPECT_EQ(afterClear, FrameRecord::kClearEnds);
  EXPECT_EQ(r.openingWords(), 0u) << "a clear alone is no opening paint";
  r.fill(kPetal, {}, paint(1));
  r.circle(0, 0, 1, 20, {}, paint(1));
  const std::size_t afterFills = r.size();
  // After a fill and a filled circle, the opening paint covers the whole record so far.
  EXPECT_EQ(r.openingWords(), afterFills);
  // An outlined rectangle ends the opening paint, so the fill after it does not extend it.
  r.rect(0, 0, 1, 1, {}, paint(1, false));  // an outlined rectangle is no fill
  r.fill(kPetal, {}, paint(1));
  EXPECT_EQ(r.openingWords(), afterFills);
  EXPECT_TRUE(r.startsWithClear());
}

TEST(FrameRecord, WithoutAClearFirstThereIsNoOpeningPaint) {
  FrameRecord r;
  r.begin(10, 10);
  // Right after begin nothing is drawn; a fill placed before the clear means the record does not
  // start with a clear, so even the later clear and fill give no opening paint.
  EXPECT_TRUE(r.drawsNothing());
  r.fill(kPetal, {}, paint(1));
  r.clear(ofColor(1, 2, 3, 4));
  r.fill(kPetal, {}, paint(1));
  EXPECT_FALSE(r.drawsNothing());
  EXPECT_FALSE(r.startsWithClear());
  EXPECT_EQ(r.openingWords(), 0u);
}

}  // namespace
