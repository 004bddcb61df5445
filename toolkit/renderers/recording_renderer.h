// A renderer that stores every primitive as a plain value, for tests: what was drawn, in
// which frame, with which paint, in submission order. Draws nothing.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "../core/renderer.h"

namespace tk {

struct Primitive {
  enum Kind { Clear, Path, Rect, Circle, Line, BitmapString, TexturedQuads, BeginFrame, EndFrame };
  Kind kind = Clear;
  tk::Path path;               // Path
  float x = 0, y = 0, w = 0, h = 0;  // Rect: corner and size; Circle: centre and radius in w; Line: ends
  int resolution = 0;          // Circle
  std::string text;            // BitmapString, TexturedQuads (label)
  std::vector<TexturedQuad> quads;
  std::uint64_t textureId = 0;
  Affine2D transform;
  Paint paint;                 // colour also for clear, text and tint

  bool operator==(const Primitive& o) const;
};

std::ostream& operator<<(std::ostream& out, const Primitive& p);
const char* kindName(Primitive::Kind kind);

class RecordingRenderer : public Renderer {
public:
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

  std::vector<Primitive> primitives;
  bool recordFrameMarks = false;  // BeginFrame/EndFrame entries only when asked for

  // The primitives of one kind, in order.
  std::vector<Primitive> ofKind(Primitive::Kind kind) const;
  void reset() { primitives.clear(); }
};

}  // namespace tk
