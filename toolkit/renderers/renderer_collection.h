// A renderer that hands every call to several renderers in order (the window first, then a
// capture), so the drawing API and its callers never know that a capture runs. Owns none of
// them; each receives exactly the calls it would receive alone.
#pragma once

#include <vector>

#include "../core/renderer.h"

namespace tk {

class RendererCollection : public Renderer {
public:
  explicit RendererCollection(std::vector<Renderer*> targets);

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

private:
  std::vector<Renderer*> targets_;
};

}  // namespace tk
