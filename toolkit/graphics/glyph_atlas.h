// Places glyph bitmaps side by side in one coverage image, shelf by shelf, each with a
// one-pixel empty border so filtering never bleeds a neighbour in. Relies on nothing;
// leaves out growing or repacking an atlas once made.
#pragma once

#include <vector>

namespace tk {

struct AtlasSlot {
  int x = 0, y = 0;  // top-left corner of the bitmap inside the atlas
};

struct AtlasLayout {
  int width = 0, height = 0;
  std::vector<AtlasSlot> slots;  // one per size given, in the same order
};

struct BitmapSize {
  int width = 0, height = 0;
};

// maxWidth: the widest the atlas may grow before it starts a new shelf.
AtlasLayout packAtlas(const std::vector<BitmapSize>& sizes, int maxWidth = 1024);

}  // namespace tk
