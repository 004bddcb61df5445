/*
 * Lays bitmaps left to right on shelves, and opens a new shelf when the next bitmap would pass
 * maxWidth.
 */
#include "glyph_atlas.h"

#include <algorithm>

namespace tk {

AtlasLayout packAtlas(const std::vector<BitmapSize>& sizes, int maxWidth) {
  constexpr int border = 1;
  AtlasLayout layout;
  layout.slots.resize(sizes.size());
  int x = border, y = border, shelfHeight = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const int w = sizes[i].width, h = sizes[i].height;
    // Sizes 10x8 and 12x5 with maxWidth 20: the first goes at (1, 1) and x becomes 12; 12 + 12 + 1
    // > 20, so the second goes to (1, 10). The test x > border keeps a bitmap wider than maxWidth
    // on the current shelf instead of opening an empty shelf.
    if (x + w + border > maxWidth && x > border) {
      y += shelfHeight + border;
      x = border;
      shelfHeight = 0;
    }
    layout.slots[i] = {x, y};
    x += w + border;
    shelfHeight = std::max(shelfHeight, h);
    layout.width = std::max(layout.width, x);
  }
  layout.height = y + shelfHeight + border;
  // An empty input still yields a 1-wide, 2-high image.
  layout.width = std::max(layout.width, 1);
  return layout;
}

}  // namespace tk
