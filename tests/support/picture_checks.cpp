// Brute force over the pixels: a screenshot is a million pixels and each check runs once.
#include "picture_checks.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

namespace testing_support {

// Only exact 255 in every channel counts; (254, 255, 255) is not white.
bool isWhite(Rgb c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// (200, 180, 190) has a spread of 20 and counts as coloured at the default 16; (128, 128, 140)
// spreads only 12.
bool isColoured(Rgb c, int minSpread) {
  const int hi = std::max({c.r, c.g, c.b});
  const int lo = std::min({c.r, c.g, c.b});
  return hi - lo >= minSpread;
}

PixelTest near(Rgb e, int tolerance) {
  // Captures by value, so the returned test outlives its arguments. near({100,100,100}, 2) accepts
  // (102, 99, 100) but not (103, 100, 100).
  return [e, tolerance](Rgb c) {
    return std::abs(c.r - e.r) <= tolerance && std::abs(c.g - e.g) <= tolerance && std::abs(c.b - e.b) <= tolerance;
  };
}

int countPixels(const WindowShot& shot, const Box& box, const PixelTest& test) {
  int n = 0;
  // The box is half-open. Pixels outside the shot are skipped, so a box may reach past the window.
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (shot.contains(x, y) && test(shot.at(x, y))) ++n;
  return n;
}

int differingPixels(const WindowShot& a, const WindowShot& b, const Box& box) {
  int n = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (a.contains(x, y) && b.contains(x, y) && a.at(x, y) != b.at(x, y)) ++n;
  return n;
}

int visiblePixels(const WindowShot& shot, const Box& box) {
  return countPixels(shot, box, [](Rgb) { return true; });
}

Box boundsOf(const WindowShot& shot, const Box& box, const PixelTest& test) {
  // Starting from the extremes lets the first match set all four sides.
  Box b{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
        std::numeric_limits<int>::min()};
  bool any = false;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (shot.contains(x, y) && test(shot.at(x, y))) {
        any = true;
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        // Ends one past the last match to stay half-open: matches at (3,5) and (7,2) give {3, 2,
        // 8, 6}.
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  // With no match, the default Box, whose empty() is true.
  return any ? b : Box{};
}

std::optional<std::pair<double, double>> centroidInDisc(const WindowShot& shot, int cx, int cy, int radius,
                                                        const PixelTest& test) {
  double sx = 0, sy = 0;
  long n = 0;
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x) {
      const long dx = x - cx, dy = y - cy;
      // Squares are taken in long. Points on the circle itself are included, and radius 0 keeps
      // only the centre.
      if (dx * dx + dy * dy > static_cast<long>(radius) * radius) continue;
      if (!shot.contains(x, y) || !test(shot.at(x, y))) continue;
      sx += x, sy += y, ++n;
    }
  // Without this, an empty disc would divide by zero.
  if (n == 0) return std::nullopt;
  return std::make_pair(sx / static_cast<double>(n), sy / static_cast<double>(n));
}

std::vector<ColourGroup> colourGroupsInDisc(const WindowShot& shot, int cx, int cy, int radius,
                                            const PixelTest& test) {
  std::map<int, ColourGroup> groups;
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x) {
      const long dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy > static_cast<long>(radius) * radius) continue;
      if (!shot.contains(x, y)) continue;
      const Rgb c = shot.at(x, y);
      if (!test(c)) continue;
      // Packs each 8-bit channel into its own byte, so (1, 2, 3) becomes 0x010203; equal colours
      // share one group.
      ColourGroup& g = groups[(c.r << 16) | (c.g << 8) | c.b];
      g.colour = c;
      ++g.count;
      g.x += x, g.y += y;
    }
  std::vector<ColourGroup> out;
  for (auto& [key, g] : groups) {
    // Turns the sums into means; every stored group has a count of at least 1.
    g.x /= g.count, g.y /= g.count;
    out.push_back(g);
  }
  // Order among groups of equal count is unspecified.
  std::sort(out.begin(), out.end(), [](const ColourGroup& a, const ColourGroup& b) { return a.count > b.count; });
  return out;
}

std::optional<Rgb> commonestColour(const WindowShot& shot, const Box& box, const PixelTest& test) {
  std::map<int, int> counts;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (shot.contains(x, y)) {
        const Rgb c = shot.at(x, y);
        if (test(c)) ++counts[(c.r << 16) | (c.g << 8) | c.b];
      }
  if (counts.empty()) return std::nullopt;
  // max_element keeps the first maximum, so ties go to the smallest packed key in map order.
  const auto best = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  // The casts keep the low 8 bits of each shifted value, undoing the packing.
  return Rgb{static_cast<unsigned char>(best->first >> 16), static_cast<unsigned char>(best->first >> 8),
             static_cast<unsigned char>(best->first)};
}

std::vector<int> fullRowRuns(const WindowShot& shot, const Box& box, const PixelTest& test) {
  std::vector<int> runs;
  int run = 0;
  for (int y = box.y0; y < box.y1; ++y) {
    bool full = true;
    // Stops at the first failing pixel. A box with no width leaves every row full.
    for (int x = box.x0; x < box.x1 && full; ++x) full = shot.contains(x, y) && test(shot.at(x, y));
    if (full) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  // Closes a run that reaches the box's bottom. Rows full, full, not, full give {2, 1}.
  if (run > 0) runs.push_back(run);
  return runs;
}

int verticalShift(const WindowShot& reference, const WindowShot& current, const Box& columns, int minShift,
                  int maxShift) {
  int best = 0;
  double bestScore = std::numeric_limits<double>::max();
  for (int shift = minShift; shift <= maxShift; ++shift) {
    double sum = 0;
    long n = 0;
    for (int y = columns.y0; y < columns.y1; ++y) {
      const int moved = y + shift;  // where the reference's row y shows now
      // Only rows whose moved position stays inside the box are compared, so larger shifts overlap
      // less.
      if (moved < columns.y0 || moved >= columns.y1) continue;
      for (int x = columns.x0; x < columns.x1; ++x) {
        if (!reference.contains(x, y) || !current.contains(x, moved)) continue;
        const Rgb a = reference.at(x, y), b = current.at(x, moved);
        // Sums the absolute difference over all three channels; the score is its mean per compared
        // pixel.
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        ++n;
      }
    }
    // Small overlaps prove little: ask for a third of the rows at least.
    if (n < static_cast<long>(columns.x1 - columns.x0) * (columns.y1 - columns.y0) / 3) continue;
    const double score = sum / static_cast<double>(n);
    // Strict < keeps the most negative shift among equal scores. When no shift has enough overlap,
    // 0 is returned.
    if (score < bestScore) bestScore = score, best = shift;
  }
  return best;
}

}  // namespace testing_support
