#include "settled_picture.h"

#include <GL/glew.h>

#include <cstring>

namespace tk {

SettledPicture::SettledPicture() : supported_(GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object) {}

SettledPicture::~SettledPicture() { release(); }

void SettledPicture::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  width_ = height_ = 0;
  key_.clear();
}

void SettledPicture::setEnabled(bool enabled) { enabled_ = enabled; }

bool SettledPicture::copy(const std::uint32_t* opening, std::size_t words, int width, int height) {
  if (!enabled() || key_.size() != words || width != width_ || height != height_ ||
      std::memcmp(key_.data(), opening, words * sizeof(std::uint32_t)) != 0)
    return false;
  blit(false);
  ++reuses_;
  return true;
}

bool SettledPicture::allocate(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return true;
  release();
  // The window's own channel order (BGRA), so that the driver can copy rows between the
  // window and the store instead of drawing a textured quad (llvmpipe copies then).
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
    supported_ = false;
    return false;
  }
  width_ = width, height_ = height;
  return true;
}

void SettledPicture::blit(bool toStore) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, toStore ? 0 : framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toStore ? framebuffer_ : 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SettledPicture::store(const std::uint32_t* opening, std::size_t words, int width, int height) {
  if (!enabled() || width <= 0 || height <= 0 || !allocate(width, height)) return;
  blit(true);
  key_.assign(opening, opening + words);
}

}  // namespace tk
