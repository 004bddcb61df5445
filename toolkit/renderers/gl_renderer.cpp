/*
 * Draws frames with OpenGL by recording them first and painting them only when they change. The
 * draw methods append to recording_ between beginFrame and endFrame, where nested pairs only count
 * depth. At the outermost endFrame the record is compared with the one on screen, and only a
 * changed frame, or one marked for repaint, is played through Player. Player batches filled
 * rectangles, circles and paths as coloured triangles and flushes the batch before each outline,
 * text, texture or clear, so the drawing order holds. Textures are uploaded when drawn, keyed by
 * id and version, and old versions are freed once a frame no longer uses them.
 */
#include "gl_renderer.h"

#include <GL/glew.h>

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace tk {

namespace {
void setColor(const ofColor& c) { glColor4ub(c.r, c.g, c.b, c.a); }

// Corners of a circle polygon, counter-clockwise from angle 0, in the circle's frame.
void circlePoints(float x, float y, float radius, int resolution, std::vector<Vec2>& out) {
  out.clear();
  // Fewer than three corners are raised to three: resolution 0 or 2 gives a triangle.
  const int n = resolution < 3 ? 3 : resolution;
  for (int i = 0; i < n; ++i) {
    // Corner i sits at i/n of a full turn: n = 4 gives angles of 0, 90, 180 and 270 degrees.
    const double angle = 2.0 * 3.14159265358979323846 * i / n;
    out.push_back({x + radius * static_cast<float>(std::cos(angle)), y + radius * static_cast<float>(std::sin(angle))});
  }
}

// A convex polygon as a fan of triangles.
void fanTriangles(const std::vector<Vec2>& polygon, std::vector<Vec2>& out) {
  out.clear();
  // n corners give n - 2 triangles, three vertices each, so 4 corners give (0,1,2) and (0,2,3),
  // and fewer than 3 corners give none.
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    out.push_back(polygon[0]);
    out.push_back(polygon[i]);
    out.push_back(polygon[i + 1]);
  }
}
}  // namespace


// Plays a recorded frame into the renderer's painting methods.
class GlRenderer::Player : public FramePlayer {
public:
  explicit Player(GlRenderer& r) : r_(r) {}
  void frame(int width, int height) override { r_.setUpFrame(width, height); }
  void clear(const ofColor& background) override { r_.paintClear(background); }
  void fill(const std::vector<Vec2>& outline, bool same, const Affine2D& m, const Paint& p) override {
    r_.paintFill(outline, same, m, p);
  }
  void outline(const std::vector<Vec2>& points, bool closed, const Affine2D& m, const Paint& p) override {
    r_.drawOutline(points, closed, m, p);
  }
  void rect(float x, float y, float w, float h, const Affine2D& m, const Paint& p) override {
    // polygon_ is reused across calls; the four corners go round the rectangle, so the fan makes
    // two triangles.
    r_.polygon_.assign({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    convex(m, p);
  }
  void circle(float x, float y, float radius, int resolution, const Affine2D& m, const Paint& p) override {
    circlePoints(x, y, radius, resolution, r_.polygon_);
    convex(m, p);
  }
  void line(float x1, float y1, float x2, float y2, const Affine2D& m, const Paint& p) override {
    // A line is drawn as a two-point open outline.
    r_.drawOutline({{x1, y1}, {x2, y2}}, false, m, p);
  }
  void bitmapText(const std::string& text, float x, float y, const Affine2D& m, const ofColor& c) override {
    // Flushes first so batched triangles recorded before the text land beneath it.
    r_.flush();
    setColor(c);  // the raster colour is taken when the position is set
    const Vec2 p = m.apply(x, y);
    glRasterPos2f(p.x, p.y);
    r_.bitmapText_(text);
  }
  void texture(const TextureSource& t, const std::vector<TexturedQuad>& quads, const Affine2D& m,
               const ofColor& tint) override {
    r_.flush();
    glEnable(GL_TEXTURE_2D);
    // The entry was made by uploadTexture when this step was recorded in the same frame, and stale
    // textures are released only after painting.
    glBindTexture(GL_TEXTURE_2D, r_.textures_.at({t.id, t.version}).name);
    // Texel times tint, so a one-channel GL_ALPHA texture takes its colour from the tint and its
    // alpha from the texture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    setColor(tint);
    glBegin(GL_QUADS);
    for (const TexturedQuad& q : quads) {
      // Each corner is transformed on its own, so rotation and shear apply to the quad.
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

private:
  void convex(const Affine2D& m, const Paint& p) {
    // An unfilled rectangle or circle is drawn as a closed outline; filled ones are fanned into
    // the batch.
    if (!p.fill) {
      r_.drawOutline(r_.polygon_, true, m, p);
      return;
    }
    fanTriangles(r_.polygon_, r_.scratch_);
    r_.addTriangles(r_.scratch_, m, p.color);
  }
  GlRenderer& r_;
};

// The buffer calls are loader function pointers, null when they did not load; vertexBuffer_ then
// stays 0 and flush draws from client memory.
GlRenderer::GlRenderer(BitmapTextFunction bitmapText) : bitmapText_(std::move(bitmapText)) {
  // Without buffer objects (an old driver, or an extension loader that failed to start) the
  // batch is drawn from client memory.
  if (glGenBuffers && glBindBuffer && glBufferData && glDeleteBuffers) glGenBuffers(1, &vertexBuffer_);
  // Blending is set once for the renderer's lifetime, with source alpha over the destination.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

GlRenderer::~GlRenderer() {
  for (auto& t : textures_) glDeleteTextures(1, &t.second.name);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
}

void GlRenderer::beginFrame(int width, int height) {
  // Only the outermost pair marks a frame: begin, begin, end, end makes one recording and counts
  // one frame.
  if (depth_++ > 0) return;
  ++frames_;
  width_ = width;
  height_ = height;
  recording_.begin(width, height);
}

void GlRenderer::endFrame() {
  assert(depth_ > 0 && "endFrame without beginFrame: the frame loop opens every frame it ends");
  // An unmatched endFrame, which the assert reports in debug builds, otherwise does nothing.
  if (depth_ == 0 || --depth_ > 0) return;
  // Only frames that start with a clear are compared. One without a clear paints over whatever the
  // back buffer holds, so an equal record need not mean an equal picture.
  const bool unchanged = recording_.drawsNothing() || (recording_.startsWithClear() && recording_ == onScreen_);
  // The window swaps buffers only when this is true.
  painted_ = repaint_ || !unchanged;
  if (painted_) {
    paintFrame();
    repaint_ = false;
    // onScreen_ now holds the record just painted. The old one moves to recording_, and the next
    // begin clears it.
    std::swap(recording_, onScreen_);
  }
  // Runs every frame, painted or not, since frames_ advances either way.
  releaseStaleTextures();
}

void GlRenderer::paintFrame() {
  frameVertices_.clear();
  // The previous frame's triangle lookup must not serve the first fill of this one.
  lastTriangles_ = nullptr;
  Player player(*this);
  // With fills not submitted, the opening is not split off and the whole record plays from the
  // start.
  const std::size_t opening = submitFills_ ? recording_.openingWords() : 0;
  std::size_t from = 0;
  if (opening) {
    // The opening paint's size and clear, then its fills copied if they were stored.
    recording_.play(player, 0, FrameRecord::kClearEnds);
    from = FrameRecord::kClearEnds;
    // When picture_.copy accepts these opening words and this size, play resumes after the
    // opening, so its fills are not played again.
    if (picture_.copy(recording_.words(), opening, width_, height_)) {
      from = opening;
    } else if (picture_.enabled() && onScreen_.openingWords() == opening &&
               std::memcmp(onScreen_.words(), recording_.words(), opening * sizeof(std::uint32_t)) == 0) {
      // The frame on the screen opened with the same paint and only what follows it changed:
      // keep that paint's picture for the frames after.
      recording_.play(player, from, opening);
      // The triangles are copied before flush empties batch_, so picture_ can store them with the
      // opening.
      const std::vector<Vertex> fills = batch_;
      flush();
      picture_.store(recording_.words(), opening, width_, height_, fills);
      from = opening;
    }
  }
  // Plays the rest of the frame, or all of it when from is still 0.
  recording_.play(player, from);
  flush();
}

void GlRenderer::setUpFrame(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);  // origin top left, y down, a unit per pixel
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GlRenderer::clear(const ofColor& c) {
  // Like every draw method, a clear outside a frame is ignored.
  if (depth_) recording_.clear(c);
}

void GlRenderer::paintClear(const ofColor& c) {
  // Flushes first so batched triangles are drawn in order before the clear covers them.
  flush();
  glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);  // depth and stencil are never used
}

void GlRenderer::addTriangles(const std::vector<Vec2>& local, const Affine2D& m, const ofColor& color) {
  const std::size_t start = batch_.size();
  batch_.resize(start + local.size());
  Vertex* v = batch_.data() + start;
  for (const Vec2& p : local) {
    // Applies the affine transform: with a = d = 1, b = c = 0 and tx = 10, the point (1, 2)
    // becomes (11, 2).
    v->x = m.a * p.x + m.c * p.y + m.tx;
    v->y = m.b * p.x + m.d * p.y + m.ty;
    v->rgba[0] = color.r, v->rgba[1] = color.g, v->rgba[2] = color.b, v->rgba[3] = color.a;
    ++v;
  }
  // When kept, each vertex is appended to frameVertices_, which paintFrame empties at the start of
  // each frame.
  if (keepFrameVertices_) frameVertices_.insert(frameVertices_.end(), batch_.begin() + start, batch_.end());
}

void GlRenderer::flush() {
  if (batch_.empty()) return;
  // With submission off, the triangles are dropped undrawn, but the batch is still emptied.
  if (!submitFills_) {
    batch_.clear();
    return;
  }
  // With a bound buffer the pointers are offsets into it.
  std::uintptr_t base = reinterpret_cast<std::uintptr_t>(batch_.data());
  if (vertexBuffer_) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, batch_.size() * sizeof(Vertex), batch_.data(), GL_STREAM_DRAW);
    // With the buffer bound, the pointers below are offsets into it rather than addresses.
    base = 0;
  }
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), reinterpret_cast<const void*>(base + offsetof(Vertex, rgba)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  if (vertexBuffer_) glBindBuffer(GL_ARRAY_BUFFER, 0);
  batch_.clear();
}

void GlRenderer::drawOutline(const std::vector<Vec2>& local, bool closed, const Affine2D& m, const Paint& paint) {
  // Flushes first so the batched fills recorded before this outline are drawn under it.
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

void GlRenderer::paintFill(const std::vector<Vec2>& outline, bool same, const Affine2D& m, const Paint& p) {
  // Without the cache, every fill is tessellated anew.
  if (!cacheEnabled_) {
    scratch_.clear();
    tessellator_.fill(outline, p.winding, scratch_);
    addTriangles(scratch_, m, p.color);
    return;
  }
  // Petal copies share their outline: look it up once per run of copies.
  if (!same || !lastTriangles_ || p.winding != lastWinding_) {
    lastTriangles_ = &cache_.triangles(outline, p.winding);
    lastWinding_ = p.winding;
  }
  addTriangles(*lastTriangles_, m, p.color);
}

void GlRenderer::drawPath(const Path& path, const Affine2D& transform, const Paint& paint) {
  // Ignored outside a frame. A filled path is recorded as a fill, any other as an outline.
  if (!depth_) return;
  if (paint.fill)
    recording_.fill(path.outline, transform, paint);
  else
    recording_.outline(path.outline, path.closed, transform, paint);
}

void GlRenderer::drawRect(float x, float y, float w, float h, const Affine2D& transform, const Paint& paint) {
  if (depth_) recording_.rect(x, y, w, h, transform, paint);
}

void GlRenderer::drawCircle(float x, float y, float radius, int resolution, const Affine2D& transform,
                            const Paint& paint) {
  if (depth_) recording_.circle(x, y, radius, resolution, transform, paint);
}

void GlRenderer::drawLine(float x1, float y1, float x2, float y2, const Affine2D& transform, const Paint& paint) {
  if (depth_) recording_.line(x1, y1, x2, y2, transform, paint);
}

void GlRenderer::drawBitmapString(const std::string& text, float x, float y, const Affine2D& transform,
                                  const ofColor& color) {
  if (depth_ && bitmapText_) recording_.bitmapText(text, x, y, transform, color);
}

void GlRenderer::uploadTexture(const TextureSource& source) {
  // operator[] makes the entry on first use; marking the frame keeps it through
  // releaseStaleTextures.
  Texture& t = textures_[{source.id, source.version}];
  t.lastFrame = frames_;
  // An id and version already uploaded are not sent again, so new pixels need a new version.
  if (t.name) return;
  // Uploaded when drawn, while the pixels are surely there; the frame paints at its end.
  glGenTextures(1, &t.name);
  glBindTexture(GL_TEXTURE_2D, t.name);
  // One channel is uploaded as alpha, three as RGB, anything else as RGBA.
  const GLenum format = source.channels == 1 ? GL_ALPHA : (source.channels == 3 ? GL_RGB : GL_RGBA);
  // Rows are read tightly packed: a 3-pixel RGB row is 9 bytes, not padded to 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), source.width, source.height, 0, format, GL_UNSIGNED_BYTE,
               source.pixels);
  const GLint filter = source.linearFiltering ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Keeps the newest version of every id, and older ones only while the frame just ended drew them.
void GlRenderer::releaseStaleTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    const auto next = std::next(it);
    // Relies on the entries of one id sitting next to each other, older versions first. With (7,1)
    // and (7,2), only (7,1) can go, and only when this frame did not draw it.
    const bool newerExists = next != textures_.end() && next->first.first == it->first.first;
    if (newerExists && it->second.lastFrame != frames_) {
      glDeleteTextures(1, &it->second.name);
      // Erasing invalidates only it; next stays valid and the loop carries on from there.
      textures_.erase(it);
    }
    it = next;
  }
}

void GlRenderer::drawTexturedQuads(const TextureSource& texture, const std::vector<TexturedQuad>& quads,
                                   const Affine2D& m, const ofColor& tint, const std::string&) {
  // Nothing is uploaded or recorded without pixels, with a size that is not positive, or with no
  // quads.
  if (!depth_ || !texture.pixels || texture.width <= 0 || texture.height <= 0 || quads.empty()) return;
  uploadTexture(texture);
  recording_.texture(texture, quads, m, tint);
}

}  // namespace tk
