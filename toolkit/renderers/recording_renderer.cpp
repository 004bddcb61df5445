/*
 * Records each draw call as a Primitive appended to the public primitives vector, without drawing
 * anything, so callers can compare or print what was drawn. Each call fills only the fields its
 * kind uses and leaves the rest at their defaults, so Rect, Circle and Line share x, y, w and h
 * with different meanings. Frame marks are recorded only when recordFrameMarks is set.
 */
#include "recording_renderer.h"

#include <ostream>

namespace tk {

// Compares every field whatever the kind, which works because each recorder leaves unused fields
// at their defaults; a NaN coordinate makes a primitive unequal even to itself.
bool Primitive::operator==(const Primitive& o) const {
  return kind == o.kind && path == o.path && x == o.x && y == o.y && w == o.w && h == o.h &&
         resolution == o.resolution && text == o.text && quads == o.quads && textureId == o.textureId &&
         transform == o.transform && paint == o.paint;
}

// Gives "?" for a value outside the enum.
const char* kindName(Primitive::Kind kind) {
  switch (kind) {
    case Primitive::Clear: return "clear";
    case Primitive::Path: return "path";
    case Primitive::Rect: return "rect";
    case Primitive::Circle: return "circle";
    case Primitive::Line: return "line";
    case Primitive::BitmapString: return "bitmap-string";
    case Primitive::TexturedQuads: return "textured-quads";
    case Primitive::BeginFrame: return "begin-frame";
    case Primitive::EndFrame: return "end-frame";
  }
  return "?";
}

// A rect prints as "rect colour <c> at 1, 2 size 3 x 4 transform <t>"; clear, line and frame marks
// print only the colour and the transform.
std::ostream& operator<<(std::ostream& out, const Primitive& p) {
  out << kindName(p.kind) << " colour " << p.paint.color;
  switch (p.kind) {
    case Primitive::Path:
      out << " segments";
      for (const auto& s : p.path.segments) out << ' ' << s;
      out << " points " << p.path.outline.size();
      break;
    case Primitive::Rect: out << " at " << p.x << ", " << p.y << " size " << p.w << " x " << p.h; break;
    case Primitive::Circle: out << " at " << p.x << ", " << p.y << " radius " << p.w; break;
    case Primitive::BitmapString:
    case Primitive::TexturedQuads: out << " \"" << p.text << "\""; break;
    default: break;
  }
  return out << " transform " << p.transform;
}

void RecordingRenderer::beginFrame(int width, int height) {
  if (!recordFrameMarks) return;
  Primitive p;
  p.kind = Primitive::BeginFrame;
  // The frame size is kept in w and h.
  p.w = static_cast<float>(width);
  p.h = static_cast<float>(height);
  primitives.push_back(p);
}

void RecordingRenderer::endFrame() {
  if (!recordFrameMarks) return;
  Primitive p;
  p.kind = Primitive::EndFrame;
  primitives.push_back(p);
}

void RecordingRenderer::clear(const ofColor& background) {
  Primitive p;
  p.kind = Primitive::Clear;
  // Only the colour is set; the other paint fields stay at their defaults.
  p.paint.color = background;
  primitives.push_back(p);
}

void RecordingRenderer::drawPath(const Path& path, const Affine2D& transform, const Paint& paint) {
  Primitive p;
  p.kind = Primitive::Path;
  p.path = path;
  p.transform = transform;
  p.paint = paint;
  primitives.push_back(std::move(p));
}

void RecordingRenderer::drawRect(float x, float y, float w, float h, const Affine2D& transform, const Paint& paint) {
  Primitive p;
  p.kind = Primitive::Rect;
  p.x = x, p.y = y, p.w = w, p.h = h;
  p.transform = transform;
  p.paint = paint;
  primitives.push_back(p);
}

void RecordingRenderer::drawCircle(float x, float y, float radius, int resolution, const Affine2D& transform,
                                   const Paint& paint) {
  Primitive p;
  p.kind = Primitive::Circle;
  // The radius is kept in w.
  p.x = x, p.y = y, p.w = radius;
  p.resolution = resolution;
  p.transform = transform;
  p.paint = paint;
  primitives.push_back(p);
}

void RecordingRenderer::drawLine(float x1, float y1, float x2, float y2, const Affine2D& transform,
                                 const Paint& paint) {
  Primitive p;
  p.kind = Primitive::Line;
  // The second end point goes in w and h, so the line (1,2)-(3,4) is stored as x = 1, y = 2, w =
  // 3, h = 4.
  p.x = x1, p.y = y1, p.w = x2, p.h = y2;
  p.transform = transform;
  p.paint = paint;
  primitives.push_back(p);
}

void RecordingRenderer::drawBitmapString(const std::string& text, float x, float y, const Affine2D& transform,
                                         const ofColor& color) {
  Primitive p;
  p.kind = Primitive::BitmapString;
  p.text = text;
  p.x = x, p.y = y;
  p.transform = transform;
  p.paint.color = color;
  primitives.push_back(p);
}

void RecordingRenderer::drawTexturedQuads(const TextureSource& texture, const std::vector<TexturedQuad>& quads,
                                          const Affine2D& transform, const ofColor& tint, const std::string& label) {
  Primitive p;
  p.kind = Primitive::TexturedQuads;
  // The label goes in text, and only the texture's id is kept, so two textures with equal ids
  // record alike.
  p.text = label;
  p.quads = quads;
  p.textureId = texture.id;
  p.transform = transform;
  p.paint.color = tint;
  primitives.push_back(std::move(p));
}

// Copies the matching primitives in the order they were recorded; returns an empty vector when
// none match.
std::vector<Primitive> RecordingRenderer::ofKind(Primitive::Kind kind) const {
  std::vector<Primitive> out;
  for (const auto& p : primitives)
    if (p.kind == kind) out.push_back(p);
  return out;
}

}  // namespace tk
