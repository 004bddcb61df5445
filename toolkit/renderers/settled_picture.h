// Keeps the window's picture after a frame's opening paint (its clear and the fills straight
// after it, such as a still flower) while painted frames keep repeating that paint and change
// only what comes after it (the panel moving over the flower): the picture is copied in place
// of painting it anew, which on a software rasteriser costs a fraction. Keyed by the opening
// paint's record words, so a copy is made only of exactly that paint. Needs GL framebuffer
// objects (GL 3.0); without them it never stores. Knows nothing of what the fills show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {

class SettledPicture {
public:
  SettledPicture();
  ~SettledPicture();
  SettledPicture(const SettledPicture&) = delete;
  SettledPicture& operator=(const SettledPicture&) = delete;

  // True when the picture stored for exactly this opening paint was copied over the whole
  // back buffer; then nothing of the opening paint is left to paint.
  bool copy(const std::uint32_t* opening, std::size_t words, int width, int height);
  // Stores the back buffer, just after the opening paint, as the picture of that paint.
  void store(const std::uint32_t* opening, std::size_t words, int width, int height);
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_ && supported_; }
  unsigned long long reuses() const { return reuses_; }  // copies made so far

private:
  void release();
  bool allocate(int width, int height);
  void blit(bool toStore);

  bool supported_;
  bool enabled_ = true;
  std::vector<std::uint32_t> key_;  // empty: nothing stored
  unsigned long long reuses_ = 0;
  unsigned framebuffer_ = 0, texture_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace tk
