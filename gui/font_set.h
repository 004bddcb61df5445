// The three fonts a canvas lends to the widgets it holds, large, medium and small.
// Relies on the toolkit's TrueType font; owns nothing, the canvas keeps the fonts alive.
#pragma once

#include "graphics/of_true_type_font.h"
#include "ofx_ui_constants.h"

namespace gui {

struct FontSet {
  ofTrueTypeFont* large = nullptr;
  ofTrueTypeFont* medium = nullptr;
  ofTrueTypeFont* small = nullptr;

  // FontLarge, FontMedium or FontSmall; any other number gets the medium one.
  ofTrueTypeFont* forSize(int size) const {
    if (size == FontLarge) return large;
    if (size == FontSmall) return small;
    return medium;
  }
};

}  // namespace gui
