// What one frame sent to the window, in order, as plain 32-bit words: the target's size, each
// clear, and every primitive with its geometry, transform, paint and texture version (floats by
// their bits). Two frames whose records are equal word for word paint the same picture.
// Relies on the renderer seam's value types; knows nothing of GL; leaves out what cannot change
// a pixel (a texture's label, the exact curve segments beside the flattened outline).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../core/renderer.h"

namespace tk {

// Called by FrameRecord::play, one call per recorded step, in the order they were recorded.
class FramePlayer {
public:
  virtual ~FramePlayer() = default;
  virtual void frame(int width, int height) = 0;
  virtual void clear(const ofColor& background) = 0;
  // sameOutline: the outline equals that of the fill just before (the triangles may be reused).
  virtual void fill(const std::vector<Vec2>& outline, bool sameOutline, const Affine2D& m, const Paint& p) = 0;
  virtual void outline(const std::vector<Vec2>& points, bool closed, const Affine2D& m, const Paint& p) = 0;
  virtual void rect(float x, float y, float w, float h, const Affine2D& m, const Paint& p) = 0;
  virtual void circle(float x, float y, float radius, int resolution, const Affine2D& m, const Paint& p) = 0;
  virtual void line(float x1, float y1, float x2, float y2, const Affine2D& m, const Paint& p) = 0;
  virtual void bitmapText(const std::string& text, float x, float y, const Affine2D& m, const ofColor& c) = 0;
  // The texture's pixels are not in the record: only its id, version, size and format.
  virtual void texture(const TextureSource& texture, const std::vector<TexturedQuad>& quads, const Affine2D& m,
                       const ofColor& tint) = 0;
};

class FrameRecord {
public:
  // Starts a new record of a frame on a target of this size.
  void begin(int width, int height);
  void clear(const ofColor& background);
  void fill(const std::vector<Vec2>& outline, const Affine2D& m, const Paint& p);
  void outline(const std::vector<Vec2>& points, bool closed, const Affine2D& m, const Paint& p);
  void rect(float x, float y, float w, float h, const Affine2D& m, const Paint& p);
  void circle(float x, float y, float radius, int resolution, const Affine2D& m, const Paint& p);
  void line(float x1, float y1, float x2, float y2, const Affine2D& m, const Paint& p);
  void bitmapText(const std::string& text, float x, float y, const Affine2D& m, const ofColor& c);
  void texture(const TextureSource& texture, const std::vector<TexturedQuad>& quads, const Affine2D& m,
               const ofColor& tint);

  bool operator==(const FrameRecord& o) const;
  bool operator!=(const FrameRecord& o) const { return !(*this == o); }

  // Nothing recorded after the size: the frame changes no pixel.
  bool drawsNothing() const { return words_.size() <= kFrameWords; }
  // The frame opens with a clear, so its picture follows from the record alone; without one it
  // paints over whatever the buffer held.
  bool startsWithClear() const { return startsWithClear_; }
  // The opening paint: the size, the first clear and the fills (paths, rectangles, circles)
  // straight after it, in words from the start; 0 when the frame has no such fills.
  std::size_t openingWords() const { return openingWords_; }
  const std::uint32_t* words() const { return words_.data(); }
  std::size_t size() const { return words_.size(); }

  // Where the first clear of a frame that starts with one ends, in words.
  static constexpr std::size_t kClearEnds = 5;
  // Plays the steps in words [from, to): from the start or from openingWords(), to there or
  // to the end (to = 0).
  void play(FramePlayer& player, std::size_t from = 0, std::size_t to = 0) const;

private:
  static constexpr std::size_t kFrameWords = 3;  // the op and the size
  enum class Op : std::uint32_t;
  void op(Op o);
  void word(std::uint32_t w) { words_.push_back(w); }
  void real(float f);
  void color(const ofColor& c);
  void transform(const Affine2D& m);
  void paint(const Paint& p);
  void points(const std::vector<Vec2>& v);
  void batchable();

  std::vector<std::uint32_t> words_;
  std::size_t lastFill_ = 0;  // where the last fill's outline lies, while fills follow each other
  bool fillsRunning_ = false;
  bool startsWithClear_ = false;
  bool openingRunning_ = false;
  std::size_t openingWords_ = 0;
};

}  // namespace tk
