// ofRectangle: x, y, width, height as floats, with the strict inside test that widgets use.
#pragma once

#include <iosfwd>

class ofRectangle {
public:
  ofRectangle() = default;
  ofRectangle(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  void set(float x_, float y_, float w, float h) { x = x_, y = y_, width = w, height = h; }
  // Strictly between the edges: a point on an edge is outside.
  bool inside(float px, float py) const { return px > x && py > y && px < x + width && py < y + height; }
  float getMaxX() const { return x + width; }
  float getMaxY() const { return y + height; }
  bool operator==(const ofRectangle& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }

  float x = 0, y = 0, width = 0, height = 0;
};

std::ostream& operator<<(std::ostream& out, const ofRectangle& r);
