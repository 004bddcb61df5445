/*
 * Writes one PDF page through cairo into a hidden temporary file and moves it over the target path
 * only once every step has succeeded. The constructor creates the temporary with mkstemp and gives
 * cairo a stream callback, writeChunk, that writes into it. Each draw call maps its points through
 * the affine transform itself, in double, then fills or strokes through paintPath. finish
 * publishes the file by ending the page, checking cairo's status, syncing, closing and renaming; a
 * failure there, or destruction without finish, goes through discard. Once cr_ is null (after
 * finish or a failed open), draw calls do nothing.
 */
#include "pdf_renderer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../core/of_log.h"

namespace tk {

namespace {
// Channels run 0 to 255 and cairo takes 0 to 1, so an alpha of 128 becomes about 0.502.
void setSource(cairo_t* cr, const ofColor& c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

// cairo_matrix_init takes (xx, yx, xy, yy, x0, y0), so x' = a*x + c*y + tx and y' = b*x + d*y +
// ty, the same mapping pointTo uses.
cairo_matrix_t toCairo(const Affine2D& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

// A transform that squeezes the plane flat (a layer scaled to 0) leaves a fill no area, and
// cairo would refuse it for good: such fills and circles are left out of the page.
bool invertible(const Affine2D& m) {
  // Computed in double so the products of large floats cannot overflow; a layer scaled to 0
  // horizontally has a = c = 0, so det is 0 and the transform is rejected, as is a NaN or infinite
  // offset.
  const double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
  return std::isfinite(det) && det != 0 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Starts a new subpath when move is set and extends the current one otherwise.
void pointTo(cairo_t* cr, const Affine2D& m, Vec2 p, bool move) {
  // An affine map of a cubic's control points is the map of the curve: exact, in double.
  const double x = static_cast<double>(m.a) * p.x + static_cast<double>(m.c) * p.y + m.tx;
  const double y = static_cast<double>(m.b) * p.x + static_cast<double>(m.d) * p.y + m.ty;
  move ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
}

// "out/a.pdf" gives "out", "a.pdf" gives "." and "/a.pdf" gives "/".
std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// "out/a.pdf" gives "a.pdf"; a path without a slash is returned whole.
std::string nameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a new file gets, or the one of the file it replaces.
mode_t modeFor(const std::string& path) {
  struct stat st;
  // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits.
  if (stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  // The umask can only be read by setting it, so it is set to 0 and put back at once; with a mask
  // of 022, 0666 becomes 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}
}  // namespace

PdfRenderer::PdfRenderer(const std::string& path, float x, float y, float width, float height) : path_(path) {
  // Hidden, beside the target (so the rename stays on one file system), and short enough for
  // the longest name the folder takes.
  std::string pattern = folderOf(path) + "/." + nameOf(path).substr(0, 200) + ".XXXXXX";
  // mkstemp overwrites the six X's in place and creates the file exclusively. On failure errno is
  // kept for finish's message, and cr_ stays null, so every draw is skipped and finish fails.
  fd_ = mkstemp(pattern.data());
  if (fd_ < 0) {
    writeErrno_ = errno;
    return;
  }
  // Set only after creation succeeds, so discard never unlinks a name this object did not create.
  temporary_ = pattern;
  // mkstemp creates the file as 0600; this gives it the target's mode, so the rename does not
  // change the permissions.
  fchmod(fd_, modeFor(path));
  // The captureless lambda converts to cairo's write-function pointer, and this is passed as its
  // closure, so the renderer must stay at one address while the surface lives.
  surface_ = cairo_pdf_surface_create_for_stream(
      [](void* self, const unsigned char* data, unsigned int length) {
        return static_cast<cairo_status_t>(writeChunk(self, data, length));
      },
      this, width, height);
  cr_ = cairo_create(surface_);
  // With x = 100 and y = 50, a point drawn at (100, 50) lands at the page's top-left corner (0,
  // 0).
  cairo_translate(cr_, -x, -y);
}

PdfRenderer::~PdfRenderer() {
  if (!finished_) discard();
}

// Loops over partial writes, moving data forward by what was written. EINTR is retried, and a
// write of 0 bytes is recorded as ENOSPC. CAIRO_STATUS_WRITE_ERROR puts the surface into error,
// and finish reads that status.
int PdfRenderer::writeChunk(void* self, const unsigned char* data, unsigned int length) {
  auto* pdf = static_cast<PdfRenderer*>(self);
  while (length > 0) {
    const ssize_t n = ::write(pdf->fd_, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      pdf->writeErrno_ = n < 0 ? errno : ENOSPC;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += n;
    length -= static_cast<unsigned>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

// Every handle is reset after release, so a second call does nothing; both the destructor and a
// failed finish rely on this.
void PdfRenderer::discard() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool PdfRenderer::finish() {
  // A second call returns false without logging again.
  if (finished_) return false;
  finished_ = true;
  cairo_status_t status = CAIRO_STATUS_WRITE_ERROR;  // no file could be made at all
  if (cr_) {
    // The context's status is read before the context is destroyed, because it cannot be read
    // afterwards.
    cairo_show_page(cr_);
    status = cairo_status(cr_);
    cairo_destroy(cr_);
    cr_ = nullptr;
    // Finishing the surface pushes the rest of the PDF through writeChunk, and a write error there
    // shows only in the surface's status, hence the second check.
    cairo_surface_finish(surface_);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
  // Synced before the rename, so a crash never leaves an empty file in the earlier one's place.
  bool ok = status == CAIRO_STATUS_SUCCESS && fd_ >= 0;
  // fsync and close can both report write errors that were deferred until then.
  if (ok && (::fsync(fd_) != 0 || ::close(fd_) != 0)) {
    writeErrno_ = errno;
    ok = false;
  }
  // Cleared once the file is closed, so discard does not close the descriptor a second time.
  if (ok) fd_ = -1;
  // Within one file system the rename replaces the target in a single step, so readers see either
  // the old file or the complete new one.
  if (ok && ::rename(temporary_.c_str(), path_.c_str()) != 0) {
    writeErrno_ = errno;
    ok = false;
  }
  if (ok) {
    temporary_.clear();
    return true;
  }
  discard();
  // The system's reason is appended only when one was recorded, as in " (No space left on
  // device)".
  ofLogError() << "ofEndSaveScreenAsPDF: could not write \"" << path_ << "\": cairo status: "
               << cairo_status_to_string(status)
               << (writeErrno_ ? std::string(" (") + std::strerror(writeErrno_) + ")" : std::string());
  return false;
}

void PdfRenderer::clear(const ofColor& background) {
  if (!cr_) return;
  // Resetting the clip inside save/restore lets the background cover the whole page even under a
  // clip, and keeps the colour from becoming the source for later drawing.
  cairo_save(cr_);
  cairo_reset_clip(cr_);
  setSource(cr_, background);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void PdfRenderer::paintPath(const Paint& paint) {
  setSource(cr_, paint.color);
  if (paint.fill) {
    // Cairo knows two rules; the others fill as nonzero does for the outlines drawn here.
    cairo_set_fill_rule(cr_, paint.winding == OF_POLY_WINDING_ODD ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
  } else {
    cairo_set_line_width(cr_, paint.lineWidth);  // in pixels, as on screen
    cairo_stroke(cr_);
  }
}

void PdfRenderer::drawPath(const Path& path, const Affine2D& m, const Paint& paint) {
  // Empty paths draw nothing, and neither do fills under a flat transform.
  if (!cr_ || path.segments.empty() || (paint.fill && !invertible(m))) return;
  // Drops any path or current point left over from an earlier call.
  cairo_new_path(cr_);
  for (const PathSegment& s : path.segments) {
    switch (s.kind) {
      case PathSegment::MoveTo: pointTo(cr_, m, s.to, true); break;
      case PathSegment::LineTo: pointTo(cr_, m, s.to, false); break;
      case PathSegment::CubicTo: {
        // Uses the same arithmetic as pointTo, because cairo_curve_to needs all three mapped
        // points at once.
        const auto map = [&m](Vec2 p) {
          return std::pair<double, double>{static_cast<double>(m.a) * p.x + static_cast<double>(m.c) * p.y + m.tx,
                                           static_cast<double>(m.b) * p.x + static_cast<double>(m.d) * p.y + m.ty};
        };
        const auto c1 = map(s.c1), c2 = map(s.c2), to = map(s.to);
        cairo_curve_to(cr_, c1.first, c1.second, c2.first, c2.second, to.first, to.second);
        break;
      }
    }
  }
  // Adds the closing segment back to the subpath's start, so a stroke joins at the first corner.
  if (path.closed) cairo_close_path(cr_);
  paintPath(paint);
}

void PdfRenderer::drawRect(float x, float y, float w, float h, const Affine2D& m, const Paint& paint) {
  if (!cr_ || (paint.fill && !invertible(m))) return;
  cairo_new_path(cr_);
  // Each corner is mapped on its own, so a rotation or shear yields the right parallelogram; with
  // only tx = 3, the rect 0, 0, 10, 5 becomes (3,0), (13,0), (13,5), (3,5).
  pointTo(cr_, m, {x, y}, true);
  pointTo(cr_, m, {x + w, y}, false);
  pointTo(cr_, m, {x + w, y + h}, false);
  pointTo(cr_, m, {x, y + h}, false);
  cairo_close_path(cr_);
  paintPath(paint);
}

void PdfRenderer::drawCircle(float x, float y, float radius, int, const Affine2D& m, const Paint& paint) {
  // cairo_transform needs an invertible matrix, so a circle under a flat transform is skipped
  // whether it is filled or stroked.
  if (!cr_ || !invertible(m)) return;
  cairo_new_path(cr_);
  // The arc is built in the circle's own coordinates, so a non-uniform scale turns it into an
  // ellipse; the resolution is ignored because the arc is an exact curve, and a negative radius
  // draws the same circle.
  cairo_save(cr_);
  const cairo_matrix_t cm = toCairo(m);
  cairo_transform(cr_, &cm);
  cairo_arc(cr_, x, y, std::fabs(radius), 0, 2 * 3.14159265358979323846);
  cairo_close_path(cr_);
  cairo_restore(cr_);  // the arc stays, in page space; a stroke's width is then in pixels
  paintPath(paint);
}

void PdfRenderer::drawLine(float x1, float y1, float x2, float y2, const Affine2D& m, const Paint& paint) {
  // No invertibility check is made, because pointTo maps both ends and cairo never sees the
  // matrix.
  if (!cr_) return;
  cairo_new_path(cr_);
  pointTo(cr_, m, {x1, y1}, true);
  pointTo(cr_, m, {x2, y2}, false);
  Paint stroke = paint;
  stroke.fill = false;  // a line has no area to fill
  paintPath(stroke);
}

void PdfRenderer::drawBitmapString(const std::string& text, float x, float y, const Affine2D& m,
                                   const ofColor& color) {
  if (!cr_ || text.empty()) return;
  // As on screen: the glyphs keep their pixel size whatever the transform; 13 px like the
  // built-in 8 x 13 face, lines split at newlines.
  const Vec2 p = m.apply(x, y);
  cairo_save(cr_);
  cairo_select_font_face(cr_, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, 13);
  setSource(cr_, color);
  double lineY = p.y;
  std::size_t start = 0;
  // The loop covers empty lines and a trailing newline: "a\n\nb" draws "b" at p.y + 26, and "ab\n"
  // draws only "ab".
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    if (!line.empty()) {
      cairo_move_to(cr_, p.x, lineY);
      cairo_show_text(cr_, line.c_str());
    }
    lineY += 13;
    start = end + 1;
  }
  cairo_restore(cr_);
}

void PdfRenderer::drawTexturedQuads(const TextureSource& texture, const std::vector<TexturedQuad>& quads,
                                    const Affine2D& m, const ofColor& tint, const std::string&) {
  // Nothing is drawn without pixels, for a non-positive size, for an empty quad list or under a
  // flat transform.
  if (!cr_ || !texture.pixels || texture.width <= 0 || texture.height <= 0 || quads.empty() || !invertible(m)) return;
  const int channels = texture.channels;
  if (channels != 1 && channels != 3 && channels != 4) return;
  // One channel becomes an alpha-only mask. With three channels, cairo ignores the top byte, which
  // is set to 255 here.
  const cairo_format_t format = channels == 1 ? CAIRO_FORMAT_A8 : (channels == 3 ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
  cairo_surface_t* image = cairo_image_surface_create(format, texture.width, texture.height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  // Cairo requires a flush before writing its pixel data directly and a mark_dirty after.
  cairo_surface_flush(image);
  unsigned char* rows = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < texture.height; ++y) {
    // Source rows are tightly packed at width * channels bytes, while cairo's rows are stride
    // bytes long and may be padded.
    const unsigned char* in = texture.pixels + static_cast<std::size_t>(y) * texture.width * channels;
    unsigned char* out = rows + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < texture.width; ++x, in += channels) {
      if (channels == 1) {
        out[x] = in[0];
        continue;
      }
      const unsigned a = channels == 4 ? in[3] : 255;  // cairo wants premultiplied native-endian words
      // For (200, 100, 0, 128) the word is 0x80643200: 200*128/255 = 100 (0x64) and 100*128/255 =
      // 50 (0x32). memcpy stores it in native byte order.
      const std::uint32_t word = (a << 24) | ((in[0] * a / 255) << 16) | ((in[1] * a / 255) << 8) | (in[2] * a / 255);
      std::memcpy(out + 4 * x, &word, 4);
    }
  }
  cairo_surface_mark_dirty(image);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
  cairo_pattern_set_filter(pattern, texture.linearFiltering ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  // PAD repeats the edge pixels, so filtering at a quad's border does not fade into transparency.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  for (const TexturedQuad& q : quads) {
    // A zero-width or zero-height quad is skipped, which also avoids the division by zero below.
    if (q.x1 == q.x0 || q.y1 == q.y0) continue;
    cairo_save(cr_);
    const cairo_matrix_t cm = toCairo(m);
    cairo_transform(cr_, &cm);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0);
    // The quad is clipped in drawing coordinates under the transform, so painting stays inside it.
    cairo_clip(cr_);
    // From the quad's frame to the picture's pixels.
    const double sx = (q.u1 - q.u0) * texture.width / (q.x1 - q.x0);
    const double sy = (q.v1 - q.v0) * texture.height / (q.y1 - q.y0);
    cairo_matrix_t pm;
    cairo_matrix_init(&pm, sx, 0, 0, sy, q.u0 * texture.width - q.x0 * sx, q.v0 * texture.height - q.y0 * sy);
    // A zero span in u or v would make the pattern matrix singular, which cairo does not accept,
    // so such a quad paints nothing.
    if (sx != 0 && sy != 0) {
      cairo_pattern_set_matrix(pattern, &pm);
      if (channels == 1) {
        setSource(cr_, tint);  // glyph coverage tinted by the paint colour
        cairo_mask(cr_, pattern);
      } else {
        cairo_set_source(cr_, pattern);
        // Colour pictures take only the tint's alpha.
        cairo_paint_with_alpha(cr_, tint.a / 255.0);
      }
    }
    // Drops the clip and the transform before the next quad.
    cairo_restore(cr_);
  }
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(image);
}

}  // namespace tk
