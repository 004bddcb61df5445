// Keeps the window's picture after a frame's opening paint (its clear and the fills straight
// after it, such as a still flower) while painted frames keep repeating that paint and change
// only what comes after it (the panel moving over the flower): the region the fills cover is
// copied in place of painting them anew, which on a software rasteriser costs a fraction
// (at the panel's maxima a hundredth). Keyed by the opening paint's record words, so a copy is
// made only of exactly that paint. Needs GL framebuffer objects (GL 3.0); without them it
// never stores. Knows nothing of what the fills show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "color_vertex.h"

namespace tk {

class SettledPicture {
public:
  SettledPicture();
  ~SettledPicture();
  SettledPicture(const SettledPicture&) = delete;
  SettledPicture& operator=(const SettledPicture&) = delete;

  // With the back buffer cleared to the opening paint's background: true when the picture
  // stored for exactly this opening paint was copied over it; then nothing of the opening
  // paint is left to paint.
  bool copy(const std::uint32_t* opening, std::size_t words, int width, int height);
  // Stores the back buffer, just after the opening paint, as the picture of that paint:
  // the region its triangles (`fills`, window coordinates) cover.
  void store(const std::uint32_t* opening, std::size_t words, int width, int height,
             const std::vector<ColorVertex>& fills);
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_ && supported_; }
  unsigned long long reuses() const { return reuses_; }  // copies made so far

private:
  void release();
  bool allocate(int width, int height);
  void findRegion(const std::vector<ColorVertex>& fills);
  void blit(bool toStore);

  bool supported_;
  bool enabled_ = true;
  std::vector<std::uint32_t> key_;  // empty: nothing stored
  unsigned long long reuses_ = 0;
  unsigned framebuffer_ = 0, texture_ = 0;
  int width_ = 0, height_ = 0;
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // the stored region, GL window rows (bottom up)
};

}  // namespace tk
