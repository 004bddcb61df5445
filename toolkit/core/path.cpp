/*
 * Builds a path while drawing: each call records the exact segment and appends flattened points to
 * the outline, so the two views stay in step. lineTo with no earlier point acts as moveTo. cubicTo
 * with no current point first moves to its own end point.
 */
#include "path.h"

#include <ostream>

namespace tk {

void Path::moveTo(Vec2 p) {
  segments.push_back({PathSegment::MoveTo, {}, {}, p});
  outline.push_back(p);
}

void Path::lineTo(Vec2 p) {
  if (segments.empty()) {
    moveTo(p);
    return;
  }
  segments.push_back({PathSegment::LineTo, {}, {}, p});
  outline.push_back(p);
}

void Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 to, int resolution) {
  // The curve then runs from its end point back to the same point, through c1 and c2.
  if (outline.empty()) moveTo(to);  // no current point: nothing to curve from
  const Vec2 from = outline.back();
  segments.push_back({PathSegment::CubicTo, c1, c2, to});
  // A resolution of 16 gives 15 steps and adds points at t = 1/15 .. 1; a resolution of 1 or less
  // still adds the end point.
  const int steps = resolution > 1 ? resolution - 1 : 1;
  for (int i = 1; i <= steps; ++i) {
    // Bernstein form: exact at both ends, so the outline closes where it began.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float u = 1.f - t;
    // At t = 1 the weights are 0, 0, 0, 1, so the last point equals to exactly.
    const float w0 = u * u * u, w1 = 3.f * u * u * t, w2 = 3.f * u * t * t, w3 = t * t * t;
    outline.push_back({w0 * from.x + w1 * c1.x + w2 * c2.x + w3 * to.x, w0 * from.y + w1 * c1.y + w2 * c2.y + w3 * to.y});
  }
}

std::ostream& operator<<(std::ostream& out, const PathSegment& s) {
  switch (s.kind) {
    case PathSegment::MoveTo: return out << "M" << s.to;
    case PathSegment::LineTo: return out << "L" << s.to;
    case PathSegment::CubicTo: return out << "C" << s.c1 << s.c2 << s.to;
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const Vec2& v) { return out << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& out, const Affine2D& m) {
  return out << "[" << m.a << " " << m.b << " " << m.c << " " << m.d << " " << m.tx << " " << m.ty << "]";
}

}  // namespace tk
