// A finished shape as the drawing API hands it to a renderer: the exact segments (for vector
// output) and the outline flattened for the screen. Relies on nothing but the vector type.
// A cubic flattens into the points at t = 1/n .. 1 of n + 1 evenly spaced parameters; the
// point at t = 0 is the current point already and is not repeated.
#pragma once

#include <iosfwd>
#include <vector>

#include "affine.h"

namespace tk {

struct PathSegment {
  enum Kind { MoveTo, LineTo, CubicTo };
  Kind kind = MoveTo;
  Vec2 c1, c2, to;  // control points used by CubicTo only
  bool operator==(const PathSegment& o) const {
    return kind == o.kind && to == o.to && (kind != CubicTo || (c1 == o.c1 && c2 == o.c2));
  }
};

struct Path {
  std::vector<PathSegment> segments;
  std::vector<Vec2> outline;  // flattened, in the shape's own frame
  bool closed = false;

  void clear() {
    segments.clear();
    outline.clear();
    closed = false;
  }
  void moveTo(Vec2 p);
  void lineTo(Vec2 p);
  // resolution: the number of evenly spaced parameters from t = 0 to t = 1 inclusive.
  void cubicTo(Vec2 c1, Vec2 c2, Vec2 to, int resolution);
  bool operator==(const Path& o) const { return segments == o.segments && outline == o.outline && closed == o.closed; }
};

std::ostream& operator<<(std::ostream& out, const PathSegment& s);

}  // namespace tk
