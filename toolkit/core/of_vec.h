// Plain vector types: ofVec2f and ofVec3f (x, y, z floats; ofPoint is the 3D one).
// Only what the program and the GUI layer use: construction, arithmetic, comparison.
#pragma once

#include <iosfwd>

struct ofVec2f {
  float x = 0, y = 0;
  ofVec2f() = default;
  ofVec2f(float x_, float y_) : x(x_), y(y_) {}
  bool operator==(const ofVec2f& o) const { return x == o.x && y == o.y; }
  bool operator!=(const ofVec2f& o) const { return !(*this == o); }
};

struct ofVec3f {
  float x = 0, y = 0, z = 0;
  ofVec3f() = default;
  ofVec3f(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  ofVec3f operator+(const ofVec3f& o) const { return {x + o.x, y + o.y, z + o.z}; }
  ofVec3f operator-(const ofVec3f& o) const { return {x - o.x, y - o.y, z - o.z}; }
  ofVec3f operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const ofVec3f& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const ofVec3f& o) const { return !(*this == o); }
};

typedef ofVec3f ofPoint;

std::ostream& operator<<(std::ostream& out, const ofVec2f& v);
std::ostream& operator<<(std::ostream& out, const ofVec3f& v);
