#include "gl_renderer.h"

#include <GL/glew.h>

#include <cmath>
#include <cstddef>

namespace tk {

namespace {
void setColor(const ofColor& c) { glColor4ub(c.r, c.g, c.b, c.a); }

// Corners of a circle polygon, counter-clockwise from angle 0, in the circle's frame.
void circlePoints(float x, float y, float radius, int resolution, std::vector<Vec2>& out) {
  out.clear();
  const int n = resolution < 3 ? 3 : resolution;
  for (int i = 0; i < n; ++i) {
    const double angle = 2.0 * 3.14159265358979323846 * i / n;
    out.push_back({x + radius * static_cast<float>(std::cos(angle)), y + radius * static_cast<float>(std::sin(angle))});
  }
}

// A convex polygon as a fan of triangles.
void fanTriangles(const std::vector<Vec2>& polygon, std::vector<Vec2>& out) {
  out.clear();
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    out.push_back(polygon[0]);
    out.push_back(polygon[i]);
    out.push_back(polygon[i + 1]);
  }
}
}  // namespace

GlRenderer::GlRenderer(BitmapTextFunction bitmapText) : bitmapText_(std::move(bitmapText)) {
  glGenBuffers(1, &vertexBuffer_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

GlRenderer::~GlRenderer() {
  for (auto& t : textures_) glDeleteTextures(1, &t.second.name);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
}

void GlRenderer::beginFrame(int width, int height) {
  frameVertices_.clear();
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);  // origin top left, y down, a unit per pixel
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GlRenderer::endFrame() { flush(); }

void GlRenderer::clear(const ofColor& c) {
  flush();
  clearPending_ = true;
  clearColor_ = c;
}

void GlRenderer::addTriangles(const std::vector<Vec2>& local, const Affine2D& m, const ofColor& color) {
  const std::size_t start = batch_.size();
  batch_.resize(start + local.size());
  Vertex* v = batch_.data() + start;
  for (const Vec2& p : local) {
    v->x = m.a * p.x + m.c * p.y + m.tx;
    v->y = m.b * p.x + m.d * p.y + m.ty;
    v->rgba[0] = color.r, v->rgba[1] = color.g, v->rgba[2] = color.b, v->rgba[3] = color.a;
    ++v;
  }
  if (keepFrameVertices_) frameVertices_.insert(frameVertices_.end(), batch_.begin() + start, batch_.end());
}

void GlRenderer::flush() {
  if (!clearPending_) {
    drawBatch();
    return;
  }
  clearPending_ = false;
  const ofColor& c = clearColor_;
  glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (submitFills_ && !batch_.empty() && picture_.reuse(width_, height_, clearColor_, batch_)) {
    batch_.clear();
    return;
  }
  const bool painted = submitFills_ && !batch_.empty();
  drawBatch();
  if (painted) picture_.painted();
}

void GlRenderer::drawBatch() {
  if (batch_.empty()) return;
  if (!submitFills_) {
    batch_.clear();
    return;
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, batch_.size() * sizeof(Vertex), batch_.data(), GL_STREAM_DRAW);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  batch_.clear();
}

void GlRenderer::drawOutline(const std::vector<Vec2>& local, bool closed, const Affine2D& m, const Paint& paint) {
  flush();
  glLineWidth(paint.lineWidth);
  setColor(paint.color);
  glBegin(closed ? GL_LINE_LOOP : GL_LINE_STRIP);
  for (const Vec2& p : local) {
    const Vec2 q = m.apply(p);
    glVertex2f(q.x, q.y);
  }
  glEnd();
}

void GlRenderer::drawPath(const Path& path, const Affine2D& transform, const Paint& paint) {
  if (!paint.fill) {
    drawOutline(path.outline, path.closed, transform, paint);
    return;
  }
  if (cacheEnabled_) {
    addTriangles(cache_.triangles(path.outline, paint.winding), transform, paint.color);
  } else {
    scratch_.clear();
    tessellator_.fill(path.outline, paint.winding, scratch_);
    addTriangles(scratch_, transform, paint.color);
  }
}

void GlRenderer::drawRect(float x, float y, float w, float h, const Affine2D& transform, const Paint& paint) {
  polygon_.assign({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
  if (!paint.fill) {
    drawOutline(polygon_, true, transform, paint);
    return;
  }
  fanTriangles(polygon_, scratch_);
  addTriangles(scratch_, transform, paint.color);
}

void GlRenderer::drawCircle(float x, float y, float radius, int resolution, const Affine2D& transform,
                            const Paint& paint) {
  circlePoints(x, y, radius, resolution, polygon_);
  if (!paint.fill) {
    drawOutline(polygon_, true, transform, paint);
    return;
  }
  fanTriangles(polygon_, scratch_);
  addTriangles(scratch_, transform, paint.color);
}

void GlRenderer::drawLine(float x1, float y1, float x2, float y2, const Affine2D& transform, const Paint& paint) {
  drawOutline({{x1, y1}, {x2, y2}}, false, transform, paint);
}

void GlRenderer::drawBitmapString(const std::string& text, float x, float y, const Affine2D& transform,
                                  const ofColor& color) {
  if (!bitmapText_) return;
  flush();
  setColor(color);  // the raster colour is taken when the position is set
  const Vec2 p = transform.apply(x, y);
  glRasterPos2f(p.x, p.y);
  bitmapText_(text);
}

unsigned GlRenderer::textureFor(const TextureSource& source) {
  Texture& t = textures_[source.id];
  if (t.name && t.version == source.version) return t.name;
  if (!t.name) glGenTextures(1, &t.name);
  t.version = source.version;
  glBindTexture(GL_TEXTURE_2D, t.name);
  const GLenum format = source.channels == 1 ? GL_ALPHA : (source.channels == 3 ? GL_RGB : GL_RGBA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), source.width, source.height, 0, format, GL_UNSIGNED_BYTE,
               source.pixels);
  const GLint filter = source.linearFiltering ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t.name;
}

void GlRenderer::drawTexturedQuads(const TextureSource& texture, const std::vector<TexturedQuad>& quads,
                                   const Affine2D& m, const ofColor& tint, const std::string&) {
  if (!texture.pixels || texture.width <= 0 || texture.height <= 0 || quads.empty()) return;
  flush();
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, textureFor(texture));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  setColor(tint);
  glBegin(GL_QUADS);
  for (const TexturedQuad& q : quads) {
    const Vec2 a = m.apply(q.x0, q.y0), b = m.apply(q.x1, q.y0), c = m.apply(q.x1, q.y1), d = m.apply(q.x0, q.y1);
    glTexCoord2f(q.u0, q.v0), glVertex2f(a.x, a.y);
    glTexCoord2f(q.u1, q.v0), glVertex2f(b.x, b.y);
    glTexCoord2f(q.u1, q.v1), glVertex2f(c.x, c.y);
    glTexCoord2f(q.u0, q.v1), glVertex2f(d.x, d.y);
  }
  glEnd();
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_TEXTURE_2D);
}

}  // namespace tk
