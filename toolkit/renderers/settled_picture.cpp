#include "settled_picture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tk {

SettledPicture::SettledPicture() : supported_(GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object) {}

SettledPicture::~SettledPicture() { release(); }

void SettledPicture::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  framebuffer_ = colorBuffer_ = 0;
  storedWidth_ = storedHeight_ = 0;
  stored_ = false;
}

void SettledPicture::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) {
    batch_.clear();
    repeats_ = 0;
    stored_ = false;
  }
}

bool SettledPicture::sameKey(int width, int height, const ofColor& background,
                             const std::vector<Vertex>& batch) const {
  return width == width_ && height == height_ && background == background_ && batch.size() == batch_.size() &&
         (batch.empty() || std::memcmp(batch.data(), batch_.data(), batch.size() * sizeof(Vertex)) == 0);
}

bool SettledPicture::reuse(int width, int height, const ofColor& background, const std::vector<Vertex>& batch) {
  if (!supported_ || !enabled_) return false;
  if (!sameKey(width, height, background, batch)) {
    width_ = width, height_ = height, background_ = background;
    batch_ = batch;
    repeats_ = 0;
    stored_ = false;
    findRegion();
    return false;
  }
  if (!stored_) {
    ++repeats_;
    return false;
  }
  blit(false);
  ++reuses_;
  return true;
}

void SettledPicture::findRegion() {
  float minX = batch_.front().x, maxX = minX, minY = batch_.front().y, maxY = minY;
  for (const Vertex& v : batch_) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  // A pixel of margin: coverage is decided at pixel centres, the copy works in whole pixels.
  auto clampTo = [](float v, int hi) { return std::max(0, std::min(hi, static_cast<int>(v))); };
  x0_ = clampTo(std::floor(minX) - 1, width_);
  x1_ = clampTo(std::ceil(maxX) + 1, width_);
  y0_ = clampTo(height_ - std::ceil(maxY) - 1, height_);
  y1_ = clampTo(height_ - std::floor(minY) + 1, height_);
}

void SettledPicture::blit(bool toStore) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, toStore ? 0 : framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toStore ? framebuffer_ : 0);
  glBlitFramebuffer(x0_, y0_, x1_, y1_, x0_, y0_, x1_, y1_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SettledPicture::painted() {
  // A paint seen once is likely to change (an opening flower, a dragged slider): store only
  // what has repeated, so changing frames pay for no copy.
  if (!supported_ || !enabled_ || stored_ || repeats_ < 1) return;
  if (storedWidth_ != width_ || storedHeight_ != height_) {
    release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete) {
      release();
      supported_ = false;
      return;
    }
    storedWidth_ = width_, storedHeight_ = height_;
  }
  blit(true);
  stored_ = true;
}

}  // namespace tk
