// Printing of the plain value types, for logs and test failure messages.
#include <ostream>

#include "of_rectangle.h"
#include "of_vec.h"

std::ostream& operator<<(std::ostream& out, const ofVec2f& v) { return out << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& out, const ofVec3f& v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& out, const ofRectangle& r) {
  return out << '(' << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ')';
}
