/*
 * Opens a face with FreeType for a single call, sets its size from points and dpi, and renders
 * each code of a range into a GlyphBitmap whose coverage rows are copied out of FreeType's glyph
 * slot. FaceHandle's destructor releases the face and the library on every return, including the
 * early error returns that fill only out.error.
 */
#include "font_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace tk {
namespace {

// Owns the library and the face for one call, whichever way it leaves.
struct FaceHandle {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FaceHandle() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// FreeType metrics are 26.6 fixed point: 640 is 10 pixels.
float pixels(FT_Pos value26_6) { return static_cast<float>(value26_6) / 64.f; }

GlyphBitmap copyGlyph(int code, FT_GlyphSlot slot) {
  GlyphBitmap g;
  g.code = code;
  g.advance = pixels(slot->advance.x);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  const FT_Bitmap& bm = slot->bitmap;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
  // Monochrome bitmaps pack eight pixels per byte, high bit first: column 10 reads byte 1, bit 7 -
  // 2 = 5.
  const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
  for (int row = 0; row < g.height; ++row) {
    // Rows are pitch bytes apart, which can exceed the width.
    const unsigned char* src = bm.buffer + static_cast<long>(row) * bm.pitch;
    unsigned char* dst = g.coverage.data() + static_cast<size_t>(row) * g.width;
    for (int col = 0; col < g.width; ++col)
      dst[col] = mono ? ((src[col >> 3] >> (7 - (col & 7))) & 1 ? 255 : 0) : src[col];
  }
  return g;
}

}  // namespace

RasterizedFace rasterizeFace(const std::string& path, int points, int dpi, int firstCode, int lastCode,
                             bool antialiased) {
  RasterizedFace out;
  FaceHandle h;
  if ((out.error = FT_Init_FreeType(&h.library))) return out;
  if ((out.error = FT_New_Face(h.library, path.c_str(), 0, &h.face))) return out;
  // Points into 26.6 units: 12 points becomes 768.
  const FT_F26Dot6 size = static_cast<FT_F26Dot6>(points) * 64;
  if ((out.error = FT_Set_Char_Size(h.face, size, size, dpi, dpi))) return out;

  out.lineHeight = pixels(h.face->size->metrics.height);
  const FT_Int32 flags =
      FT_LOAD_RENDER | (antialiased ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME));
  // The space is loaded on its own because the glyph range starts above it; a failed load leaves
  // the advance at 0.
  if (!FT_Load_Char(h.face, ' ', flags)) out.spaceAdvance = pixels(h.face->glyph->advance.x);

  // An empty range (lastCode below firstCode) reserves nothing and yields no glyphs.
  out.glyphs.reserve(lastCode >= firstCode ? lastCode - firstCode + 1 : 0);
  for (int code = firstCode; code <= lastCode; ++code) {
    // A code the face lacks keeps an empty glyph rather than failing the whole font.
    if (FT_Load_Char(h.face, static_cast<FT_ULong>(code), flags)) {
      GlyphBitmap empty;
      empty.code = code;
      out.glyphs.push_back(empty);
      continue;
    }
    out.glyphs.push_back(copyGlyph(code, h.face->glyph));
  }
  return out;
}

}  // namespace tk
