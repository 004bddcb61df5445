/*
 * Turns one frame's drawing calls into a flat vector of 32-bit words and plays them back in the
 * same order through a FramePlayer. Each writer appends an op word and then its operands, and
 * Cursor reads them back in exactly that order, so the writers here and the cases in play must
 * change together. While recording, two pieces of state follow the calls. The run of fills lets a
 * fill whose outline equals the previous fill's store one mark instead of its points. The opening
 * paint (the size, a first clear and the batchable fills straight after it) ends where
 * openingWords_ points. Equality is a word-for-word compare of the whole vector.
 */
#include "frame_record.h"

#include <cassert>
#include <cstring>

namespace tk {

// Each step: its op word, then its words in the order written below. An outline is its point
// count and the points, or, for a fill whose outline equals the fill just before, the mark
// kSameOutline: petal copies share one outline, so the record stays small and a repeat costs
// one compare.
enum class FrameRecord::Op : std::uint32_t { Frame = 1, Clear, Fill, Outline, Rect, Circle, Line, BitmapText, Texture };

namespace {
// Stands where a fill's point count would go; play tells a repeat from an outline by this value
// alone.
constexpr std::uint32_t kSameOutline = 0xFFFFFFFFu;

// Reads words in the order FrameRecord's writers wrote them; it does no bounds checks, and play
// stops it at its end pointer.
class Cursor {
public:
  explicit Cursor(const std::uint32_t* p) : p_(p) {}
  std::uint32_t word() { return *p_++; }
  // The float comes back bit for bit, so a record replays exactly the values it compared on.
  float real() {
    float f;
    std::memcpy(&f, p_++, sizeof f);
    return f;
  }
  int integer() { return static_cast<int>(word()); }
  // Low word first, as texture() writes it: an id of 0x0000000500000007 is stored as 7 and then 5.
  std::uint64_t wide() {
    const std::uint64_t lo = word();
    return lo | (static_cast<std::uint64_t>(word()) << 32);
  }
  // Red sits in the low byte and alpha in the top byte: (255, 0, 0, 128) is the word 0x800000FF.
  ofColor color() {
    const std::uint32_t w = word();
    return ofColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF, w >> 24);
  }
  Affine2D transform() {
    Affine2D m;
    m.a = real(), m.b = real(), m.c = real(), m.d = real(), m.tx = real(), m.ty = real();
    return m;
  }
  // Bit 0 of the flags word is the fill flag and the bits above it the winding mode: fill with
  // winding 2 is the word 5.
  Paint paint() {
    Paint p;
    p.color = color();
    const std::uint32_t flags = word();
    p.fill = flags & 1u;
    p.winding = static_cast<ofPolyWindingMode>(flags >> 1);
    p.lineWidth = real();
    return p;
  }
  // The points at the cursor (a count and the points) into `out`.
  void points(std::vector<Vec2>& out) {
    // Each Vec2 takes two words, so three points take seven words with the count; the memcpy
    // relies on Vec2 being exactly two floats.
    const std::uint32_t n = word();
    out.resize(n);
    if (n) std::memcpy(static_cast<void*>(out.data()), p_, n * sizeof(Vec2));
    p_ += 2 * n;
  }
  const std::uint32_t* position() const { return p_; }
  void skip(std::size_t words) { p_ += words; }

private:
  const std::uint32_t* p_;
};
}  // namespace

void FrameRecord::op(Op o) { word(static_cast<std::uint32_t>(o)); }

void FrameRecord::real(float f) {
  std::uint32_t w;
  std::memcpy(&w, &f, sizeof w);
  word(w);
}

// Packs r, g, b, a into one word, low byte first, the layout Cursor::color unpacks.
void FrameRecord::color(const ofColor& c) {
  word(static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 | static_cast<std::uint32_t>(c.b) << 16 |
       static_cast<std::uint32_t>(c.a) << 24);
}

void FrameRecord::transform(const Affine2D& m) {
  real(m.a), real(m.b), real(m.c), real(m.d), real(m.tx), real(m.ty);
}

void FrameRecord::paint(const Paint& p) {
  color(p.color);
  // Fill in bit 0 and the winding above it, undone by Cursor::paint.
  word((p.fill ? 1u : 0u) | static_cast<std::uint32_t>(p.winding) << 1);
  real(p.lineWidth);
}

void FrameRecord::points(const std::vector<Vec2>& v) {
  word(static_cast<std::uint32_t>(v.size()));
  // Points are copied as raw float bits, two words each, after the count written above.
  const std::size_t at = words_.size();
  words_.resize(at + 2 * v.size());
  if (!v.empty()) std::memcpy(&words_[at], v.data(), v.size() * sizeof(Vec2));
}

// Paths, rectangles and circles go into one batch of triangles; anything else ends the run
// of fills (and with it the opening paint).
void FrameRecord::batchable() {
  // Moves the opening's end past this step only while the opening is still running. For example,
  // size (3 words), clear (2) and then a fill makes openingWords_ the index just after that fill.
  if (openingRunning_) openingWords_ = words_.size();
}

void FrameRecord::begin(int width, int height) {
  // Every piece of tracking state is reset so nothing from the previous frame leaks into this one.
  words_.clear();
  fillsRunning_ = false;
  startsWithClear_ = false;
  openingRunning_ = false;
  openingWords_ = 0;
  op(Op::Frame);
  word(static_cast<std::uint32_t>(width));
  word(static_cast<std::uint32_t>(height));
}

void FrameRecord::clear(const ofColor& background) {
  // A clear counts as first only when nothing but the 3 size words precede it. A later clear ends
  // the opening, but openingWords_ keeps the end it had reached.
  const bool first = words_.size() == kFrameWords;
  // A fill after a clear never refers back past it, since the clear ends the run of fills.
  fillsRunning_ = false;
  openingRunning_ = first;
  if (first) startsWithClear_ = true;
  op(Op::Clear);
  color(background);
}

void FrameRecord::fill(const std::vector<Vec2>& outline, const Affine2D& m, const Paint& p) {
  op(Op::Fill);
  transform(m);
  paint(p);
  const std::size_t bytes = outline.size() * sizeof(Vec2);
  // lastFill_ holds the index of the previous fill's count word, and its points follow it. The
  // check is only made while fills run, because outside a run that index is stale. An empty
  // outline matches on its count alone.
  if (fillsRunning_ && words_[lastFill_] == outline.size() &&
      (bytes == 0 || std::memcmp(&words_[lastFill_ + 1], outline.data(), bytes) == 0)) {
    word(kSameOutline);
  } else {
    // Only a fill that wrote its points becomes the reference, so a chain of repeats all point
    // back to the first.
    lastFill_ = words_.size();
    points(outline);
  }
  fillsRunning_ = true;
  batchable();
}

void FrameRecord::outline(const std::vector<Vec2>& v, bool closed, const Affine2D& m, const Paint& p) {
  fillsRunning_ = openingRunning_ = false;
  op(Op::Outline);
  transform(m);
  paint(p);
  word(closed ? 1u : 0u);
  points(v);
}

void FrameRecord::rect(float x, float y, float w, float h, const Affine2D& m, const Paint& p) {
  // An unfilled rectangle is drawn as an outline and ends both runs. A filled one leaves the run
  // of fills open, so a fill after it can still repeat the fill before it, and play's points
  // buffer still holds that outline.
  if (!p.fill) fillsRunning_ = openingRunning_ = false;
  op(Op::Rect);
  transform(m);
  paint(p);
  real(x), real(y), real(w), real(h);
  if (p.fill) batchable();
}

void FrameRecord::circle(float x, float y, float radius, int resolution, const Affine2D& m, const Paint& p) {
  // Same rule as rect: only filled circles join the batch and keep the runs going.
  if (!p.fill) fillsRunning_ = openingRunning_ = false;
  op(Op::Circle);
  transform(m);
  paint(p);
  real(x), real(y), real(radius);
  word(static_cast<std::uint32_t>(resolution));
  if (p.fill) batchable();
}

void FrameRecord::line(float x1, float y1, float x2, float y2, const Affine2D& m, const Paint& p) {
  // A line is never batched, so it ends both the run of fills and the opening.
  fillsRunning_ = openingRunning_ = false;
  op(Op::Line);
  transform(m);
  paint(p);
  real(x1), real(y1), real(x2), real(y2);
}

void FrameRecord::bitmapText(const std::string& text, float x, float y, const Affine2D& m, const ofColor& c) {
  fillsRunning_ = openingRunning_ = false;
  op(Op::BitmapText);
  transform(m);
  color(c);
  real(x), real(y);
  word(static_cast<std::uint32_t>(text.size()));
  const std::size_t at = words_.size();
  // Pads the text to whole words with zeros: 5 characters take 2 words, and the last 3 bytes are
  // zero, so equal strings give equal words.
  words_.resize(at + (text.size() + 3) / 4, 0u);
  if (!text.empty()) std::memcpy(&words_[at], text.data(), text.size());
}

void FrameRecord::texture(const TextureSource& t, const std::vector<TexturedQuad>& quads, const Affine2D& m,
                          const ofColor& tint) {
  fillsRunning_ = openingRunning_ = false;
  op(Op::Texture);
  transform(m);
  color(tint);
  // The 64-bit id and version are each split into a low and a high word, in that order.
  word(static_cast<std::uint32_t>(t.id)), word(static_cast<std::uint32_t>(t.id >> 32));
  word(static_cast<std::uint32_t>(t.version)), word(static_cast<std::uint32_t>(t.version >> 32));
  word(static_cast<std::uint32_t>(t.width)), word(static_cast<std::uint32_t>(t.height));
  word(static_cast<std::uint32_t>(t.channels)), word(t.linearFiltering ? 1u : 0u);
  word(static_cast<std::uint32_t>(quads.size()));
  // Each quad is eight floats: its corners and then its texture coordinates.
  for (const TexturedQuad& q : quads) real(q.x0), real(q.y0), real(q.x1), real(q.y1), real(q.u0), real(q.v0), real(q.u1), real(q.v1);
}

bool FrameRecord::operator==(const FrameRecord& o) const {
  // Compares bits, not values: 0.0 and -0.0 count as different, and a NaN equals itself.
  return words_.size() == o.words_.size() &&
         (words_.empty() || std::memcmp(words_.data(), o.words_.data(), words_.size() * sizeof(std::uint32_t)) == 0);
}

void FrameRecord::play(FramePlayer& player, std::size_t from, std::size_t to) const {
  // A to of 0 means the end of the record; from must fall on an op word.
  const std::uint32_t* const end = words_.data() + (to ? to : words_.size());
  Cursor c(words_.data() + from);
  std::vector<Vec2> points;
  std::vector<TexturedQuad> quads;
  std::string text;
  // Mirrors the recorder's run of fills so the assert below can check that a repeat has an
  // original.
  bool inFillRun = false;
  while (c.position() < end) {
    const Op o = static_cast<Op>(c.word());
    // Rect and Circle leave the run open here whether filled or not. The recorder ends it for
    // unfilled ones, so this only makes the check looser.
    if (o != Op::Fill && o != Op::Rect && o != Op::Circle) inFillRun = false;
    switch (o) {
      case Op::Frame: {
        // Read into a local first, because the order in which function arguments are evaluated is
        // unspecified and the two reads must stay in order.
        const int w = c.integer();
        player.frame(w, c.integer());
        break;
      }
      case Op::Clear:
        player.clear(c.color());
        break;
      case Op::Fill: {
        const Affine2D m = c.transform();
        const Paint p = c.paint();
        // A repeat follows its original within one run of fills, and `points` still holds it.
        const bool same = *c.position() == kSameOutline;
        // A play that starts at kClearEnds or at openingWords() never begins on a repeat: the step
        // before either boundary has already ended the run of fills.
        assert(!same || inFillRun);
        (void)inFillRun;
        if (same)
          c.skip(1);
        else
          c.points(points);
        inFillRun = true;
        player.fill(points, same, m, p);
        break;
      }
      case Op::Outline: {
        const Affine2D m = c.transform();
        const Paint p = c.paint();
        const bool closed = c.word() != 0;
        c.points(points);
        player.outline(points, closed, m, p);
        break;
      }
      case Op::Rect: {
        const Affine2D m = c.transform();
        const Paint p = c.paint();
        // The declarators are initialised in order, so x, y, w and h are read in the order they
        // were written.
        const float x = c.real(), y = c.real(), w = c.real(), h = c.real();
        player.rect(x, y, w, h, m, p);
        break;
      }
      case Op::Circle: {
        const Affine2D m = c.transform();
        const Paint p = c.paint();
        const float x = c.real(), y = c.real(), r = c.real();
        // The resolution is read last, after x, y and r, which were already read into locals.
        player.circle(x, y, r, c.integer(), m, p);
        break;
      }
      case Op::Line: {
        const Affine2D m = c.transform();
        const Paint p = c.paint();
        const float x1 = c.real(), y1 = c.real(), x2 = c.real(), y2 = c.real();
        player.line(x1, y1, x2, y2, m, p);
        break;
      }
      case Op::BitmapText: {
        const Affine2D m = c.transform();
        const ofColor color = c.color();
        const float x = c.real(), y = c.real();
        const std::uint32_t n = c.word();
        // Takes exactly n bytes from the padded words; the skip then steps over the padding too.
        text.assign(reinterpret_cast<const char*>(c.position()), n);
        c.skip((n + 3) / 4);
        player.bitmapText(text, x, y, m, color);
        break;
      }
      case Op::Texture: {
        const Affine2D m = c.transform();
        const ofColor tint = c.color();
        TextureSource t;
        t.id = c.wide();
        t.version = c.wide();
        // The comma operator sequences left to right, so width, height and channels are read in
        // their written order.
        t.width = c.integer(), t.height = c.integer(), t.channels = c.integer();
        t.linearFiltering = c.word() != 0;
        // The quad count comes straight from the record; each quad then reads its eight floats.
        quads.resize(c.word());
        for (TexturedQuad& q : quads) {
          q.x0 = c.real(), q.y0 = c.real(), q.x1 = c.real(), q.y1 = c.real();
          q.u0 = c.real(), q.v0 = c.real(), q.u1 = c.real(), q.v1 = c.real();
        }
        player.texture(t, quads, m, tint);
        break;
      }
    }
  }
}

}  // namespace tk
