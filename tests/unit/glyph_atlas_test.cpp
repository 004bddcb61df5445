// Glyph atlas packing: every bitmap gets a place of its own inside the atlas, with an empty
// pixel between neighbours, and the atlas stays within the width it was given.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "graphics/glyph_atlas.h"

namespace {

struct PackCase {
  const char* name;
  std::vector<tk::BitmapSize> sizes;
  int maxWidth;
  friend std::ostream& operator<<(std::ostream& out, const PackCase& c) {
    return out << c.name << ": " << c.sizes.size() << " bitmaps, at most " << c.maxWidth << " wide";
  }
};

class PackAtlas : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackAtlas, PlacesEveryBitmapApartAndInside) {
  const PackCase& c = GetParam();
  // packAtlas returns one slot per size, in input order, along with the atlas width and height.
  const tk::AtlasLayout layout = tk::packAtlas(c.sizes, c.maxWidth);
  ASSERT_EQ(layout.slots.size(), c.sizes.size());
  EXPECT_LE(layout.width, c.maxWidth);
  for (size_t i = 0; i < c.sizes.size(); ++i) {
    const tk::AtlasSlot a = layout.slots[i];
    const tk::BitmapSize s = c.sizes[i];
    // Slots begin at 1, leaving a one-pixel border at the left and top, and the bounds checks
    // below require one at the right and bottom too.
    EXPECT_GE(a.x, 1);
    EXPECT_GE(a.y, 1);
    EXPECT_LE(a.x + s.width + 1, layout.width) << "bitmap " << i;
    EXPECT_LE(a.y + s.height + 1, layout.height) << "bitmap " << i;
    for (size_t j = 0; j < i; ++j) {
      const tk::AtlasSlot b = layout.slots[j];
      const tk::BitmapSize t = c.sizes[j];
      // Grown by the one-pixel gap, the two must still not meet.
      const bool apart = a.x >= b.x + t.width + 1 || b.x >= a.x + s.width + 1 || a.y >= b.y + t.height + 1 ||
                         b.y >= a.y + s.height + 1;
      // Bitmaps with zero width or height are exempt from the overlap check.
      EXPECT_TRUE(apart || s.width == 0 || s.height == 0 || t.width == 0 || t.height == 0)
          << "bitmaps " << j << " and " << i;
    }
  }
}

std::vector<tk::BitmapSize> glyphLike(int count) {
  std::vector<tk::BitmapSize> sizes;
  // Widths run over 5..23 and heights over 8..30, varied by i; for example, i = 3 gives 5 + 21 %
  // 19 = 7 wide and 8 + 15 = 23 tall.
  for (int i = 0; i < count; ++i) sizes.push_back({5 + (i * 7) % 19, 8 + (i * 5) % 23});
  return sizes;
}

// In WiderThanAShelfAllows, two 20-wide bitmaps need 1 + 20 + 1 + 20 + 1 = 43 pixels side by side,
// more than 24, so the second must go on another shelf.
INSTANTIATE_TEST_SUITE_P(Sets, PackAtlas,
                         ::testing::Values(PackCase{"OneShelf", {{3, 4}, {5, 6}, {2, 9}}, 1024},
                                           PackCase{"ManyShelves", glyphLike(223), 128},
                                           PackCase{"EmptyGlyphsBetween", {{4, 4}, {0, 0}, {4, 4}, {0, 7}}, 12},
                                           PackCase{"WiderThanAShelfAllows", {{20, 3}, {20, 3}}, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no bitmaps at all, the atlas is still at least 1 × 1.
TEST(PackAtlas, NothingToPlaceStillGivesAPixel) {
  const tk::AtlasLayout layout = tk::packAtlas({});
  EXPECT_GE(layout.width, 1);
  EXPECT_GE(layout.height, 1);
}

}  // namespace
