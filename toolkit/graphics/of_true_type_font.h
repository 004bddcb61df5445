// A TrueType font rendered once into a glyph atlas (FreeType, behind the platform seam) and
// drawn as textured quads through the current renderer. An unloaded font draws and measures
// nothing and logs an error at every attempt. Copies share nothing mutable; no kerning.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../core/of_rectangle.h"

class ofTrueTypeFont {
public:
  ofTrueTypeFont();
  virtual ~ofTrueTypeFont();

  // filename under the data folder unless absolute; size in points; fullCharacterSet: codes
  // 33..255 (128..255 as Latin-1), otherwise the 95 codes 33..127; contours and simplifyAmt
  // are accepted and not used; dpi 0 means 96. A failed load leaves the font unloaded.
  bool loadFont(std::string filename, int fontsize, bool antialiased = true, bool fullCharacterSet = false,
                bool makeContours = false, float simplifyAmt = 0.3f, int dpi = 0);
  bool isLoaded() const;
  int getSize() const;          // points, as loaded
  float getLineHeight() const;  // pixels from one baseline to the next ("\n")
  float getSpaceSize() const;   // pixels a space advances

  // In pixels, y down: the box around the inked glyphs of the text whose first baseline
  // starts at (x, y); (x, y, 0, 0) for a text with no visible glyph.
  ofRectangle getStringBoundingBox(const std::string& text, float x, float y) const;
  float stringWidth(const std::string& text) const;
  float stringHeight(const std::string& text) const;

  // The left end of the baseline at (x, y) of the current frame, in the current colour.
  void drawString(const std::string& text, float x, float y) const;

  struct Glyph {
    float advance = 0;              // pixels to the next glyph
    float left = 0, top = 0;        // bitmap corner relative to the pen on the baseline (top: up)
    float width = 0, height = 0;    // bitmap size in pixels
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // place in the atlas
  };

private:
  // Calls visit with each inked glyph and its top-left corner; spaces and codes outside the
  // loaded set advance by a space, "\n" starts a new line.
  void layOut(const std::string& text, float x, float y,
              const std::function<void(const Glyph&, float left, float top)>& visit) const;
  ofRectangle measure(const std::string& text, float x, float y) const;
  bool checkLoaded(const char* call) const;

  bool loaded_ = false;
  int size_ = 0;
  float lineHeight_ = 0;
  float spaceSize_ = 0;
  int firstCode_ = 33;
  std::vector<Glyph> glyphs_;  // codes firstCode_ .. firstCode_ + size - 1
  std::vector<unsigned char> atlas_;  // coverage, one byte a pixel, rows top-down
  int atlasWidth_ = 0, atlasHeight_ = 0;
  std::uint64_t textureId_ = 0;
  bool antialiased_ = true;
};
