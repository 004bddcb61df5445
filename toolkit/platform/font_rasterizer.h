// The glyphs of one TrueType face at one size, rendered by FreeType into plain bitmaps.
// Relies on FreeType's own hinting and its Unicode map (codes 128..255 read as Latin-1).
// Leaves out kerning, outlines and any caching: each call opens and closes the file.
#pragma once

#include <string>
#include <vector>

namespace tk {

struct GlyphBitmap {
  int code = 0;
  float advance = 0;          // pixels to the next glyph on the baseline
  int left = 0, top = 0;      // bitmap corner relative to the pen (top: pixels up from the baseline)
  int width = 0, height = 0;  // bitmap size in pixels
  std::vector<unsigned char> coverage;  // width x height, rows top-down, 0..255
};

struct RasterizedFace {
  int error = 0;  // FreeType's error number; 0 when the face was rendered
  float lineHeight = 0;
  float spaceAdvance = 0;
  std::vector<GlyphBitmap> glyphs;  // firstCode .. lastCode, in order
};

// points at dpi dots per inch; antialiased false gives coverage of 0 or 255 only.
RasterizedFace rasterizeFace(const std::string& path, int points, int dpi, int firstCode, int lastCode,
                             bool antialiased);

}  // namespace tk
