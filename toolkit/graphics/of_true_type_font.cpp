/*
 * Loads a face by asking the platform rasterizer for one bitmap per character code, then packs
 * those bitmaps into a single atlas of one byte per pixel. Each glyph keeps its metrics and its
 * atlas coordinates. layOut walks a string with a pen and hands each inked glyph's corner to a
 * callback. measure folds those corners into a box, and drawString turns them into textured quads
 * sent to the current renderer with the atlas as texture. Measuring and drawing go through
 * checkLoaded, so before a successful load they log and return empty results.
 */
#include "of_true_type_font.h"

#include <algorithm>

#include "../core/of_context.h"
#include "../core/of_data_path.h"
#include "../core/of_log.h"
#include "../core/renderer.h"
#include "../core/texture_ids.h"
#include "../platform/font_rasterizer.h"
#include "glyph_atlas.h"

namespace {
constexpr int kFirstCode = 33;
constexpr int kLastCodeBasic = 127;
constexpr int kLastCodeFull = 255;
constexpr int kDefaultDpi = 96;
// Only picks the wording of the load error; the number itself is logged as well.
constexpr int kCannotOpenResource = 1;  // FreeType's error for a file that cannot be opened
}  // namespace

ofTrueTypeFont::ofTrueTypeFont() = default;
ofTrueTypeFont::~ofTrueTypeFont() = default;

bool ofTrueTypeFont::loadFont(std::string filename, int fontsize, bool antialiased, bool fullCharacterSet, bool,
                              float, int dpi) {
  // A reload replaces everything, and a failed one leaves nothing of the old face behind.
  *this = ofTrueTypeFont();
  const std::string path = ofToDataPath(filename, true);
  // The full set asks for 223 codes (33..255), the basic one for 95 (33..127).
  const int lastCode = fullCharacterSet ? kLastCodeFull : kLastCodeBasic;
  tk::RasterizedFace face =
      tk::rasterizeFace(path, fontsize, dpi == 0 ? kDefaultDpi : dpi, kFirstCode, lastCode, antialiased);
  if (face.error) {
    ofLog(OF_LOG_ERROR, "ofTrueTypeFont::loadFont - %s: %s: FT_Error = %d",
          face.error == kCannotOpenResource ? "INVALID FILENAME" : "unknown freetype", path.c_str(), face.error);
    return false;
  }

  std::vector<tk::BitmapSize> sizes;
  sizes.reserve(face.glyphs.size());
  for (const tk::GlyphBitmap& g : face.glyphs) sizes.push_back({g.width, g.height});
  // The sizes are in glyph order, so layout.slots[i] belongs to glyph i.
  const tk::AtlasLayout layout = tk::packAtlas(sizes);

  atlasWidth_ = layout.width;
  atlasHeight_ = layout.height;
  // Zero-filled, so the gaps between slots read as no coverage.
  atlas_.assign(static_cast<size_t>(atlasWidth_) * atlasHeight_, 0);
  glyphs_.resize(face.glyphs.size());
  const float aw = static_cast<float>(atlasWidth_), ah = static_cast<float>(atlasHeight_);
  for (size_t i = 0; i < face.glyphs.size(); ++i) {
    const tk::GlyphBitmap& src = face.glyphs[i];
    const tk::AtlasSlot slot = layout.slots[i];
    // Glyph row r lands on atlas row slot.y + r, starting at column slot.x.
    for (int row = 0; row < src.height; ++row)
      std::copy_n(src.coverage.begin() + static_cast<long>(row) * src.width, src.width,
                  atlas_.begin() + static_cast<long>(slot.y + row) * atlasWidth_ + slot.x);
    Glyph& g = glyphs_[i];
    g.advance = src.advance;
    g.left = static_cast<float>(src.left);
    g.top = static_cast<float>(src.top);
    g.width = static_cast<float>(src.width);
    g.height = static_cast<float>(src.height);
    // Normalised by the atlas size: a glyph at x 10 and 12 wide in a 256-wide atlas gets u0 = 10 /
    // 256 ≈ 0.039 and u1 = 22 / 256 ≈ 0.086.
    g.u0 = slot.x / aw;
    g.v0 = slot.y / ah;
    g.u1 = (slot.x + src.width) / aw;
    g.v1 = (slot.y + src.height) / ah;
  }

  loaded_ = true;
  size_ = fontsize;
  lineHeight_ = face.lineHeight;
  spaceSize_ = face.spaceAdvance;
  firstCode_ = kFirstCode;
  antialiased_ = antialiased;
  // Each successful load takes a new id, which lets drawString always send version 1.
  textureId_ = tk::newTextureId();
  return true;
}

bool ofTrueTypeFont::isLoaded() const { return loaded_; }
int ofTrueTypeFont::getSize() const { return size_; }
float ofTrueTypeFont::getLineHeight() const { return lineHeight_; }
float ofTrueTypeFont::getSpaceSize() const { return spaceSize_; }

bool ofTrueTypeFont::checkLoaded(const char* call) const {
  if (!loaded_) ofLog(OF_LOG_ERROR, "ofTrueTypeFont::%s(): font not loaded", call);
  return loaded_;
}

void ofTrueTypeFont::layOut(const std::string& text, float x, float y,
                            const std::function<void(const Glyph&, float, float)>& visit) const {
  float penX = x, penY = y;
  for (const char ch : text) {
    // Read as unsigned so codes 128..255 index the full set instead of turning negative.
    const int code = static_cast<unsigned char>(ch);
    if (code == '\n') {
      penX = x;
      penY += lineHeight_;
      continue;
    }
    // Relative to the first loaded code: a space (32) gives -1 and so advances by the space size.
    // With the basic set, code 200 gives 167, which is past the 95 glyphs, and also advances by a
    // space.
    const int index = code - firstCode_;
    if (index < 0 || index >= static_cast<int>(glyphs_.size())) {
      penX += spaceSize_;
      continue;
    }
    const Glyph& g = glyphs_[index];
    // Glyph top counts up from the baseline while screen y grows down, hence penY - top. Blank
    // glyphs still advance but are never visited.
    if (g.width > 0 && g.height > 0) visit(g, penX + g.left, penY - g.top);
    penX += g.advance;
  }
}

ofRectangle ofTrueTypeFont::measure(const std::string& text, float x, float y) const {
  // The flag lets the first inked glyph seed the box, so the origin zeros never enter it.
  bool any = false;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  layOut(text, x, y, [&](const Glyph& g, float left, float top) {
    if (!any) {
      minX = left, minY = top, maxX = left + g.width, maxY = top + g.height;
      any = true;
      return;
    }
    minX = std::min(minX, left);
    minY = std::min(minY, top);
    maxX = std::max(maxX, left + g.width);
    maxY = std::max(maxY, top + g.height);
  });
  // No inked glyph at all, e.g. an empty or all-space string.
  if (!any) return {x, y, 0, 0};
  return {minX, minY, maxX - minX, maxY - minY};
}

ofRectangle ofTrueTypeFont::getStringBoundingBox(const std::string& text, float x, float y) const {
  if (!checkLoaded("getStringBoundingBox")) return {x, y, 0, 0};
  return measure(text, x, y);
}

float ofTrueTypeFont::stringWidth(const std::string& text) const {
  if (!checkLoaded("stringWidth")) return 0;
  // Measured at the origin; this is the width of the ink, not the sum of advances, so leading and
  // trailing spaces add nothing.
  return measure(text, 0, 0).width;
}

float ofTrueTypeFont::stringHeight(const std::string& text) const {
  if (!checkLoaded("stringHeight")) return 0;
  return measure(text, 0, 0).height;
}

void ofTrueTypeFont::drawString(const std::string& text, float x, float y) const {
  if (!checkLoaded("drawString")) return;
  tk::Context& c = tk::context();
  if (!c.renderer) return;
  std::vector<tk::TexturedQuad> quads;
  layOut(text, x, y, [&](const Glyph& g, float left, float top) {
    quads.push_back({left, top, left + g.width, top + g.height, g.u0, g.v0, g.u1, g.v1});
  });
  // A text with no inked glyph makes no renderer call.
  if (quads.empty()) return;
  tk::TextureSource source;
  source.id = textureId_;
  source.version = 1;  // a reload takes a new id, so the pixels under one id never change
  source.width = atlasWidth_;
  source.height = atlasHeight_;
  source.channels = 1;
  source.pixels = atlas_.data();
  // An antialiased atlas is sampled smoothly; a monochrome one is not.
  source.linearFiltering = antialiased_;
  c.renderer->drawTexturedQuads(source, quads, c.matrix, c.style.color, text);
}
