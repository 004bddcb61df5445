// The window's renderer on OpenGL. A frame is recorded as it comes (FrameRecord) and painted
// when it ends, unless it equals the frame on the screen: then nothing is painted and the
// platform does not swap. Filled primitives are painted as one vertex batch, already
// transformed; text, images and lines flush the batch first so painting order holds. Fills come
// from a tessellation cache (see TessellationCache). Needs a current GL context with GLEW
// initialised; the bitmap font comes from the platform.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "../core/renderer.h"
#include "color_vertex.h"
#include "frame_record.h"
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

  // A frame begun while one is open (a capture passing its frame on) belongs to the open one.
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

  // The window's picture was lost (an expose): the next frame is painted even if it repeats.
  void repaintNextFrame() { repaint_ = true; }
  // Whether the frame that ended last was painted into the back buffer, which then needs a
  // swap; false when it equalled the frame on the screen or drew nothing at all.
  bool framePainted() const { return painted_; }

  // Copy the stored opening paint (see SettledPicture) where a painted frame repeats it
  // (on by default).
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
  class Player;  // plays a record into the methods below
  void paintFrame();
  void setUpFrame(int width, int height);
  void paintClear(const ofColor& background);
  void paintFill(const std::vector<Vec2>& outline, bool sameOutline, const Affine2D& m, const Paint& p);

  void flush();
  void addTriangles(const std::vector<Vec2>& local, const Affine2D& transform, const ofColor& color);
  void drawOutline(const std::vector<Vec2>& local, bool closed, const Affine2D& transform, const Paint& paint);
  void uploadTexture(const TextureSource& texture);  // now, if this version is new
  void releaseStaleTextures();

  BitmapTextFunction bitmapText_;
  FrameRecord recording_;  // the frame being drawn
  FrameRecord onScreen_;   // the frame painted last, which the window shows
  int depth_ = 0;          // open frames; only the outermost counts
  bool repaint_ = true;    // nothing is on the screen yet
  bool painted_ = false;
  unsigned long long frames_ = 0;

  TessellationCache cache_;
  Tessellator tessellator_;
  const std::vector<Vec2>* lastTriangles_ = nullptr;  // of the fill before, for its repeats
  ofPolyWindingMode lastWinding_ = OF_POLY_WINDING_ODD;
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
  struct Texture {
    unsigned name = 0;
    unsigned long long lastFrame = 0;  // the frame that drew it last
  };
  // By id and version: a frame may draw one id in two versions, and paints only at its end.
  std::map<std::pair<std::uint64_t, std::uint64_t>, Texture> textures_;
};

}  // namespace tk
