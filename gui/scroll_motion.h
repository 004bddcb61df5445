// gui::ScrollMotion: the motion of one edge pair of a scrolling canvas along one axis, a frame
// at a time: it follows a drag, coasts after it, and springs back into the scroll area.
// Relies on nothing; positions and speeds are in pixels and pixels per frame.
#pragma once

namespace gui {

class ScrollMotion {
public:
  static constexpr float kDamping = 0.9f;      // speed kept from one frame to the next
  static constexpr float kSnapMargin = 100.0f;  // how near an edge must be for the spring to take it
  static constexpr float kSpring = 0.1f;        // pull per frame, as a share of the distance left
  static constexpr float kMaxPull = 10.0f;      // pixels per frame per frame
  static constexpr float kMaxSpeed = 50.0f;     // pixels per frame
  // Nearer the edge than this and slower, the spring puts the content on the edge and stops
  // (a coast stops below this speed): otherwise it creeps on in ever smaller steps, down to
  // the smallest floats, and the picture never stops changing.
  static constexpr float kRest = 0.01f;  // pixels, and pixels per frame

  // A drag moved the content by delta pixels; that is its speed when the drag ends.
  void dragged(float delta) { speed_ = delta; }
  void stop() { speed_ = 0; }
  float speed() const { return speed_; }

  // One frame: the new start of content [start, start + length) in the area
  // [areaStart, areaStart + areaLength).
  float step(float start, float length, float areaStart, float areaLength);

private:
  float speed_ = 0;
};

}  // namespace gui
