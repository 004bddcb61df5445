// The window's renderer on OpenGL. Filled primitives are gathered into one vertex batch per
// frame, already transformed, and sent in one draw; text, images and lines flush the batch
// first so painting order holds. Fills come from a tessellation cache (see TessellationCache).
// Needs a current GL context with GLEW initialised; the bitmap font comes from the platform.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "../core/renderer.h"
#include "color_vertex.h"
#include "settled_picture.h"
#include "tessellator.h"

namespace tk {

class GlRenderer : public Renderer {
public:
  using Vertex = ColorVertex;
  // Draws text in the built-in bitmap font with the raster position already set.
  using BitmapTextFunction = std::function<void(const std::string& text)>;

  explicit GlRenderer(BitmapTextFunction bitmapText = {});
  ~GlRenderer() override;

  void beginFrame(int width, int height) override;
  void endFrame() override;
  void clear(const ofColor& background) override;
  void drawPath(const Path& path, const Affine2D& transform, const Paint& paint) override;
  void drawRect(float x, float y, float w, float h, const Affine2D& transform, const Paint& paint) override;
  void drawCircle(float x, float y, float radius, int resolution, const Affine2D& transform,
                  const Paint& paint) override;
  void drawLine(float x1, float y1, float x2, float y2, const Affine2D& transform, const Paint& paint) override;
  void drawBitmapString(const std::string& text, float x, float y, const Affine2D& transform,
                        const ofColor& color) override;
  void drawTexturedQuads(const TextureSource& texture, const std::vector<TexturedQuad>& quads,
                         const Affine2D& transform, const ofColor& tint, const std::string& label) override;

  // Copy a repeated opening paint instead of painting it again (on by default).
  void setPictureReuseEnabled(bool enabled) { picture_.setEnabled(enabled); }
  unsigned long long reusedPictures() const { return picture_.reuses(); }

protected:
  // Switches for the benchmark and the tests, reached through hooks of their own: tessellate
  // every shape anew (the straightforward way), and keep a copy of every filled triangle
  // vertex of the frame.
  void setTessellationCacheEnabled(bool enabled) { cacheEnabled_ = enabled; }
  void setKeepFrameVertices(bool keep) { keepFrameVertices_ = keep; }
  const std::vector<Vertex>& frameVertices() const { return frameVertices_; }
  // Drop the filled triangles instead of sending them, to time the toolkit's own work
  // without the GL driver's.
  void setSubmitFills(bool submit) { submitFills_ = submit; }

private:
  void flush();
  void drawBatch();
  void addTriangles(const std::vector<Vec2>& local, const Affine2D& transform, const ofColor& color);
  void drawOutline(const std::vector<Vec2>& local, bool closed, const Affine2D& transform, const Paint& paint);
  unsigned textureFor(const TextureSource& texture);

  BitmapTextFunction bitmapText_;
  TessellationCache cache_;
  Tessellator tessellator_;
  std::vector<Vec2> scratch_;  // triangles of the primitive at hand
  std::vector<Vec2> polygon_;  // corners of the rectangle or circle at hand
  std::vector<Vertex> batch_;
  std::vector<Vertex> frameVertices_;
  unsigned vertexBuffer_ = 0;
  bool cacheEnabled_ = true;
  bool keepFrameVertices_ = false;
  bool submitFills_ = true;
  SettledPicture picture_;
  int width_ = 0, height_ = 0;
  bool clearPending_ = false;  // the frame's clear waits for its first batch, which may repeat
  ofColor clearColor_;
  struct Texture {
    unsigned name = 0;
    std::uint64_t version = 0;
  };
  std::map<std::uint64_t, Texture> textures_;
};

}  // namespace tk
