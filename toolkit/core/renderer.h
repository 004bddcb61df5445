// The seam between the drawing API and where pictures go. The API owns the matrix stack, the
// style and the shape under construction, and hands each finished primitive over resolved:
// its geometry in its own frame, the transform to the target, and the paint. A renderer keeps
// no drawing state of its own, so the window and any other target cannot disagree on the maths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "affine.h"
#include "of_color.h"
#include "of_constants.h"
#include "path.h"

namespace tk {

struct Paint {
  ofColor color;
  bool fill = true;
  ofPolyWindingMode winding = OF_POLY_WINDING_ODD;
  float lineWidth = 1.f;
  bool operator==(const Paint& o) const {
    return color == o.color && fill == o.fill && winding == o.winding && lineWidth == o.lineWidth;
  }
};

// Pixels that a renderer may turn into a texture. `id` names the pixels for caching; the
// owner bumps `version` whenever the pixels change. channels: 1 (coverage, tinted by the
// paint colour, as glyphs are), 3 (RGB) or 4 (RGBA); rows top-down, tightly packed.
struct TextureSource {
  std::uint64_t id = 0;
  std::uint64_t version = 0;
  int width = 0, height = 0, channels = 0;
  const unsigned char* pixels = nullptr;
  bool linearFiltering = true;
};

// One textured rectangle: corners in the primitive's frame and texture coordinates 0..1.
struct TexturedQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool operator==(const TexturedQuad& o) const {
    return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1 && u0 == o.u0 && v0 == o.v0 && u1 == o.u1 &&
           v1 == o.v1;
  }
};

class Renderer {
public:
  virtual ~Renderer() = default;

  // A frame (or page) begins on a target of this size.
  virtual void beginFrame(int width, int height) { (void)width, (void)height; }
  // Everything submitted so far must reach the target.
  virtual void endFrame() {}
  virtual void clear(const ofColor& background) = 0;

  virtual void drawPath(const Path& path, const Affine2D& transform, const Paint& paint) = 0;
  virtual void drawRect(float x, float y, float w, float h, const Affine2D& transform, const Paint& paint) = 0;
  // resolution: the polygon's corner count where a target cannot draw exact circles.
  virtual void drawCircle(float x, float y, float radius, int resolution, const Affine2D& transform,
                          const Paint& paint) = 0;
  virtual void drawLine(float x1, float y1, float x2, float y2, const Affine2D& transform, const Paint& paint) = 0;
  // The built-in bitmap font, the text starting at (x, y) of the primitive's frame.
  virtual void drawBitmapString(const std::string& text, float x, float y, const Affine2D& transform,
                                const ofColor& color) = 0;
  // Glyph runs and images. `label` says what is drawn (the text, or the image's name), for
  // targets that record rather than paint.
  virtual void drawTexturedQuads(const TextureSource& texture, const std::vector<TexturedQuad>& quads,
                                 const Affine2D& transform, const ofColor& tint, const std::string& label) = 0;
};

}  // namespace tk
