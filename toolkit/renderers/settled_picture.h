// Keeps the picture of a frame's opening paint (the cleared background and the first batch of
// filled triangles) while frames repeat it, so a still flower is copied rather than painted
// anew: on a software rasteriser painting costs several times a copy. Needs GL framebuffer
// objects (GL 3.0); without them it never reuses. Knows nothing of what the triangles show.
#pragma once

#include <vector>

#include "../core/of_color.h"
#include "color_vertex.h"

namespace tk {

class SettledPicture {
public:
  using Vertex = ColorVertex;

  SettledPicture();
  ~SettledPicture();
  SettledPicture(const SettledPicture&) = delete;
  SettledPicture& operator=(const SettledPicture&) = delete;

  // Before the opening paint of a frame, with the background already cleared: true when the
  // stored picture of the same paint was copied over it, so nothing is left to paint. Only the
  // region the triangles cover is kept and copied; the clear paints the rest.
  bool reuse(int width, int height, const ofColor& background, const std::vector<Vertex>& batch);
  // After the opening paint: stores the picture once the same paint came twice in a row.
  void painted();
  void setEnabled(bool enabled);
  unsigned long long reuses() const { return reuses_; }  // copies made so far

private:
  bool sameKey(int width, int height, const ofColor& background, const std::vector<Vertex>& batch) const;
  void release();
  void findRegion();
  void blit(bool toStore);

  bool supported_;
  bool enabled_ = true;
  int width_ = 0, height_ = 0;
  ofColor background_;
  std::vector<Vertex> batch_;
  int repeats_ = 0;
  unsigned long long reuses_ = 0;
  bool stored_ = false;
  unsigned framebuffer_ = 0, colorBuffer_ = 0;
  int storedWidth_ = 0, storedHeight_ = 0;
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // the painted region, GL window rows (bottom up)
};

}  // namespace tk
