// A 2-D affine transform in single precision, the toolkit's matrix type. Drawing happens at
// depth 0 and every turn is about z, so a 3x2 matrix carries all the program needs.
// Point mapping: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Operations post-multiply, as a
// matrix stack does: later calls act in the frame set up by earlier ones.
#pragma once

#include <cmath>
#include <iosfwd>

namespace tk {

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }
};

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 apply(float x, float y) const { return apply(Vec2{x, y}); }

  // this * m: m acts first, in this frame.
  Affine2D operator*(const Affine2D& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  void translate(float x, float y) {
    tx += a * x + c * y;
    ty += b * x + d * y;
  }
  void scale(float sx, float sy) {
    a *= sx, b *= sx;
    c *= sy, d *= sy;
  }
  // Positive degrees turn +x towards +y: clockwise on a y-down screen.
  void rotate(float degrees) {
    const double rad = degrees * (3.14159265358979323846 / 180.0);
    const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    *this = *this * Affine2D{cs, sn, -sn, cs, 0, 0};
  }
  bool operator==(const Affine2D& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
  }
  bool operator!=(const Affine2D& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Vec2& v);
std::ostream& operator<<(std::ostream& out, const Affine2D& m);

}  // namespace tk
