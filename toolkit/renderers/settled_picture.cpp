/*
 * Saves a region of the window's back buffer into an offscreen framebuffer with a texture
 * attached, and copies it back when the same opening paint recurs at the same size. store() calls
 * allocate(), then findRegion(), then blit(true), and sets the key last; copy() checks the key and
 * size before it calls blit(false). Both blits share the region x0_..y1_, so a copy restores
 * exactly the rectangle last stored. release() forgets the key together with the GL objects.
 */
#include "settled_picture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tk {

// supported_ reads GLEW's flags, so glewInit must already have run when this is constructed.
SettledPicture::SettledPicture() : supported_(GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object) {
  // The first copies each way cost the driver some 100 ms of shader building and set-up
  // (llvmpipe); pay them at start-up, at the window's size (on one pixel a first full copy
  // still cost 20 ms more), rather than in the frame that first stores or copies.
  GLint viewport[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // max(1, …) keeps a zero-sized viewport from making an empty texture; allocate() sets the region
  // to the whole surface, so the warm-up copies the full window.
  if (!supported_ || !allocate(std::max(1, viewport[2]), std::max(1, viewport[3]))) return;
  blit(true);
  blit(false);
}

SettledPicture::~SettledPicture() { release(); }

void SettledPicture::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  // Clearing the key here means a resize or failure can never match a copy() against a freed
  // texture.
  framebuffer_ = texture_ = 0;
  width_ = height_ = 0;
  key_.clear();
}

void SettledPicture::setEnabled(bool enabled) { enabled_ = enabled; }

bool SettledPicture::copy(const std::uint32_t* opening, std::size_t words, int width, int height) {
  // Length and size are tested before memcmp, so memcmp reads only as many words as key_ holds; a
  // key stored at 800×600 misses once the window is 801×600.
  if (!enabled() || key_.size() != words || width != width_ || height != height_ ||
      std::memcmp(key_.data(), opening, words * sizeof(std::uint32_t)) != 0)
    return false;
  blit(false);
  ++reuses_;
  return true;
}

bool SettledPicture::allocate(int width, int height) {
  // A new size drops the stored picture along with its key.
  if (framebuffer_ && width == width_ && height == height_) return true;
  release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    release();
    // An incomplete framebuffer turns enabled() false for the rest of this object's life.
    supported_ = false;
    return false;
  }
  width_ = width, height_ = height;
  // The region spans the whole surface until findRegion() narrows it.
  x0_ = y0_ = 0, x1_ = width, y1_ = height;
  return true;
}

// fills must not be empty because front() is read; store() checks this before calling.
void SettledPicture::findRegion(const std::vector<ColorVertex>& fills) {
  float minX = fills.front().x, maxX = minX, minY = fills.front().y, maxY = minY;
  for (const ColorVertex& v : fills) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  // A pixel of margin: coverage is decided at pixel centres, the copy works in whole pixels.
  auto clampTo = [](float v, int hi) { return std::max(0, std::min(hi, static_cast<int>(v))); };
  x0_ = clampTo(std::floor(minX) - 1, width_);
  x1_ = clampTo(std::ceil(maxX) + 1, width_);
  // The fills are in window rows measured from the top and GL rows from the bottom; at height 600
  // with y spanning 100 to 200.5, y0 = 600−201−1 = 398 and y1 = 600−100+1 = 501.
  y0_ = clampTo(height_ - std::ceil(maxY) - 1, height_);
  y1_ = clampTo(height_ - std::floor(minY) + 1, height_);
}

void SettledPicture::blit(bool toStore) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, toStore ? 0 : framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toStore ? framebuffer_ : 0);
  glBlitFramebuffer(x0_, y0_, x1_, y1_, x0_, y0_, x1_, y1_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SettledPicture::store(const std::uint32_t* opening, std::size_t words, int width, int height,
                           const std::vector<ColorVertex>& fills) {
  // allocate() runs before findRegion() so that the clamping uses the new width_ and height_.
  if (!enabled() || width <= 0 || height <= 0 || fills.empty() || !allocate(width, height)) return;
  findRegion(fills);
  blit(true);
  // The key is set only after the blit, so a failed allocate leaves nothing to match.
  key_.assign(opening, opening + words);
}

}  // namespace tk
