/*
 * Forwards each Renderer call, with its arguments unchanged, to every target in the order the
 * constructor's vector lists them, so earlier targets finish a call before later ones start it. No
 * call is dropped or merged, and no call returns early. With an empty vector every call does
 * nothing.
 */
#include "renderer_collection.h"

namespace tk {

// Takes the vector by value and moves it in, so the caller's list is copied at most once; the
// pointers themselves are only stored.
RendererCollection::RendererCollection(std::vector<Renderer*> targets) : targets_(std::move(targets)) {}

void RendererCollection::beginFrame(int width, int height) {
  // Each target sees beginFrame before any draw call of that frame because the draw methods
  // forward in the same target order.
  for (Renderer* r : targets_) r->beginFrame(width, height);
}
void RendererCollection::endFrame() {
  for (Renderer* r : targets_) r->endFrame();
}
void RendererCollection::clear(const ofColor& background) {
  for (Renderer* r : targets_) r->clear(background);
}
void RendererCollection::drawPath(const Path& path, const Affine2D& transform, const Paint& paint) {
  for (Renderer* r : targets_) r->drawPath(path, transform, paint);
}
void RendererCollection::drawRect(float x, float y, float w, float h, const Affine2D& transform, const Paint& paint) {
  for (Renderer* r : targets_) r->drawRect(x, y, w, h, transform, paint);
}
void RendererCollection::drawCircle(float x, float y, float radius, int resolution, const Affine2D& transform,
                                    const Paint& paint) {
  for (Renderer* r : targets_) r->drawCircle(x, y, radius, resolution, transform, paint);
}
void RendererCollection::drawLine(float x1, float y1, float x2, float y2, const Affine2D& transform,
                                  const Paint& paint) {
  for (Renderer* r : targets_) r->drawLine(x1, y1, x2, y2, transform, paint);
}
void RendererCollection::drawBitmapString(const std::string& text, float x, float y, const Affine2D& transform,
                                          const ofColor& color) {
  for (Renderer* r : targets_) r->drawBitmapString(text, x, y, transform, color);
}
void RendererCollection::drawTexturedQuads(const TextureSource& texture, const std::vector<TexturedQuad>& quads,
                                           const Affine2D& transform, const ofColor& tint, const std::string& label) {
  for (Renderer* r : targets_) r->drawTexturedQuads(texture, quads, transform, tint, label);
}

}  // namespace tk
