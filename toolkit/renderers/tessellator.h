// Fills a closed outline by a winding rule into plain triangles, with the GLU tessellator.
// Self-crossing outlines are split where they cross. Needs no GL context. What cannot be filled
// (a point that is not a number, a GLU error) is logged once per kind per tessellator, and the
// triangles that can be drawn are kept.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "../core/affine.h"
#include "../core/of_constants.h"

typedef struct GLUtesselator GLUtesselator;

namespace tk {

class Tessellator {
public:
  Tessellator();
  ~Tessellator();
  Tessellator(const Tessellator&) = delete;
  Tessellator& operator=(const Tessellator&) = delete;

  // Appends the triangles (three points each) that fill `outline` to `triangles`; none has a
  // corner that is not a finite number.
  void fill(const std::vector<Vec2>& outline, ofPolyWindingMode winding, std::vector<Vec2>& triangles);

private:
  struct Callbacks;
  void reportOnce(unsigned kind, const std::string& what);
  std::vector<unsigned> reported_;  // the kinds of failure logged already
  unsigned error_ = 0;              // the GLU error of the fill at hand, 0 for none
  GLUtesselator* tess_;
  std::deque<std::array<double, 3>> coordinates_;  // GLU keeps pointers: a deque never moves them
  std::vector<Vec2>* out_ = nullptr;
};

// Remembers the triangles of recent outlines. Within a frame every petal copy has the same
// outline in its own frame and only the transform differs, so one fill serves them all.
class TessellationCache {
public:
  explicit TessellationCache(std::size_t capacity = 16) : capacity_(capacity) {}
  // The triangles of `outline`, in the outline's own frame.
  const std::vector<Vec2>& triangles(const std::vector<Vec2>& outline, ofPolyWindingMode winding);
  std::size_t misses() const { return misses_; }

private:
  struct Entry {
    std::vector<Vec2> outline;
    ofPolyWindingMode winding;
    std::vector<Vec2> triangles;
    std::uint64_t lastUse = 0;
  };
  std::size_t capacity_;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
  std::size_t misses_ = 0;
  Tessellator tessellator_;
};

}  // namespace tk
