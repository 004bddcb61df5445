// A one-page vector PDF on cairo: paths as their exact segments (cubic curves stay curves),
// circles as full-circle arcs, rectangles as four-cornered paths, by the paint's fill rule.
// The file is written to a temporary file beside the target and put in its place only when
// cairo reports success, so a failed export never leaves a broken or half-replaced file.
// Leaves out multiple pages and 3-D; text uses cairo's own monospace face.
#pragma once

#include <string>

#include "../core/renderer.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace tk {

class PdfRenderer : public Renderer {
public:
  // A page of width x height points (one point per pixel) for the file at `path`; the point
  // (x, y) of the drawing lands at the page's top left.
  PdfRenderer(const std::string& path, float x, float y, float width, float height);
  // An unfinished file is removed; the target stays as it was.
  ~PdfRenderer() override;
  PdfRenderer(const PdfRenderer&) = delete;
  PdfRenderer& operator=(const PdfRenderer&) = delete;

  // Ends the page, closes the file and puts it at the path. False, after logging an error that
  // names the path and cairo's status, when anything failed; the target is then untouched.
  bool finish();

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
  static int writeChunk(void* self, const unsigned char* data, unsigned int length);
  void paintPath(const Paint& paint);
  void discard();

  std::string path_, temporary_;
  int fd_ = -1;
  int writeErrno_ = 0;  // the system's reason when a write failed
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  bool finished_ = false;
};

}  // namespace tk
