/*
 * Loads an image file into a top-down pixel vector through the platform decoder and draws it as
 * one textured quad through the current context's renderer. loadImage is the only method that
 * fills the pixels, channel count, size, texture id and version. getColor, getPixels and draw
 * treat an empty pixel vector as unloaded, and a failed load resets the object to a fresh default.
 */
#include "of_image.h"

#include "../core/of_context.h"
#include "../core/of_data_path.h"
#include "../core/of_log.h"
#include "../core/renderer.h"
#include "../core/texture_ids.h"
#include "../platform/image_codec.h"

template <typename PixelType>
ofImage_<PixelType>::ofImage_() = default;

template <typename PixelType>
bool ofImage_<PixelType>::loadImage(const std::string& fileName) {
  tk::DecodedImage decoded = tk::decodeImageFile(ofToDataPath(fileName, true));
  // The decoder reports failure with zero channels. Resetting to a default object drops any
  // earlier pixels, so a failed reload leaves the image empty rather than stale.
  if (decoded.channels == 0) {
    ofLog(OF_LOG_ERROR, "Couldn't load image from " + fileName);
    *this = ofImage_();
    return false;
  }
  pixels_.assign(decoded.pixels.begin(), decoded.pixels.end());
  channels_ = decoded.channels;
  width = static_cast<float>(decoded.width);
  height = static_cast<float>(decoded.height);
  // A new id for new pixels: a copy made earlier keeps its own texture.
  textureId_ = tk::newTextureId();
  version_ = 1;
  name_ = fileName;
  return true;
}

template <typename PixelType>
bool ofImage_<PixelType>::isAllocated() const {
  return !pixels_.empty();
}

template <typename PixelType>
int ofImage_<PixelType>::getWidth() const {
  return static_cast<int>(width);
}

template <typename PixelType>
int ofImage_<PixelType>::getHeight() const {
  return static_cast<int>(height);
}

template <typename PixelType>
int ofImage_<PixelType>::getChannels() const {
  return channels_;
}

template <typename PixelType>
ofColor_<PixelType> ofImage_<PixelType>::getColor(int x, int y) const {
  if (!isAllocated() || x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return ofColor_<PixelType>();
  // Row-major, top-down offset: in a 4-channel image 10 pixels wide, pixel (2, 1) starts at (1 *
  // 10 + 2) * 4 = 48.
  const PixelType* p = pixels_.data() + (static_cast<size_t>(y) * getWidth() + x) * channels_;
  ofColor_<PixelType> c;
  c.r = p[0];
  c.g = p[1];
  c.b = p[2];
  // A 3-channel image leaves c.a as the colour was constructed.
  if (channels_ == 4) c.a = p[3];
  return c;
}

template <typename PixelType>
const PixelType* ofImage_<PixelType>::getPixels() const {
  return pixels_.empty() ? nullptr : pixels_.data();
}

template <typename PixelType>
void ofImage_<PixelType>::draw(float x, float y, float w, float h) const {
  if (!isAllocated()) {
    ofLog(OF_LOG_WARNING, "ofGLRenderer::draw(): texture is not allocated");
    return;
  }
  tk::Context& c = tk::context();
  // Without a renderer in the context the draw is silently dropped.
  if (!c.renderer) return;
  // In centre mode (x, y) names the middle: a 100 x 50 draw at (200, 200) covers 150..250 by
  // 175..225.
  if (c.style.rectMode == OF_RECTMODE_CENTER) x -= w / 2, y -= h / 2;
  tk::TextureSource source;
  source.id = textureId_;
  source.version = version_;
  source.width = getWidth();
  source.height = getHeight();
  source.channels = channels_;
  source.pixels = pixels_.data();
  tk::TexturedQuad quad;
  quad.x0 = x, quad.y0 = y, quad.x1 = x + w, quad.y1 = y + h;
  c.renderer->drawTexturedQuads(source, {quad}, c.matrix, c.style.color, name_);
}

template <typename PixelType>
void ofImage_<PixelType>::draw(float x, float y) const {
  draw(x, y, width, height);
}

// The members are defined in this file, so only this instantiation exists for other files to link
// against.
template class ofImage_<unsigned char>;
