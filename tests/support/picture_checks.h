// Questions the end-to-end tests ask of a screenshot, in window coordinates: how many pixels
// of a kind lie in a box, where they lie, and how far a picture has moved up or down.
// Plain code over WindowShot; pixels off the screen are skipped.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "screen.h"

namespace testing_support {

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

using PixelTest = std::function<bool(Rgb)>;

bool isWhite(Rgb c);
// Neither white nor a grey: the largest and smallest channel differ by at least minSpread.
bool isColoured(Rgb c, int minSpread = 16);
// Every channel within tolerance of the expected colour.
PixelTest near(Rgb expected, int tolerance);

int countPixels(const WindowShot& shot, const Box& box, const PixelTest& test);
// Pixels of the box, on the screen in both, whose colours differ between the two shots.
int differingPixels(const WindowShot& a, const WindowShot& b, const Box& box);
// The pixels of the box that are on the screen at all.
int visiblePixels(const WindowShot& shot, const Box& box);
// The smallest box holding every matching pixel of the box; empty when none matches.
Box boundsOf(const WindowShot& shot, const Box& box, const PixelTest& test);
// The mean position of the matching pixels within the disc, if any match.
std::optional<std::pair<double, double>> centroidInDisc(const WindowShot& shot, int cx, int cy, int radius,
                                                        const PixelTest& test);
// The matching pixels of the disc grouped by their exact colour, each with its count and mean
// position; the largest group first.
struct ColourGroup {
  Rgb colour;
  int count = 0;
  double x = 0, y = 0;
};
std::vector<ColourGroup> colourGroupsInDisc(const WindowShot& shot, int cx, int cy, int radius,
                                            const PixelTest& test);
// The most frequent colour among the matching pixels of the box.
std::optional<Rgb> commonestColour(const WindowShot& shot, const Box& box, const PixelTest& test);
// Rows of the box in which every pixel passes the test, grouped into runs of neighbouring rows:
// the heights of those runs, top to bottom.
std::vector<int> fullRowRuns(const WindowShot& shot, const Box& box, const PixelTest& test);
// How far the content of `columns` has moved down from `reference` to `current` (negative: up),
// searched within [minShift, maxShift]: the shift with the least mean difference over the rows
// both pictures show.
int verticalShift(const WindowShot& reference, const WindowShot& current, const Box& columns, int minShift,
                  int maxShift);

}  // namespace testing_support
