// Where things stand in the program's window at its start size (1024 x 768), for the end-to-end
// tests that look at it: the boxes only one thing reaches and the colour the panel and the
// buttons blend over white. Window coordinates; the values follow the program's own layout.
#pragma once

#include "picture_checks.h"
#include "screen.h"

namespace testing_support {

// The panel's and the buttons' (0, 0, 0, 127) over the white window.
inline constexpr Rgb kBackOnWhite{128, 128, 128};
// Below the title, the buttons and the help line, left of the panel: the flower alone.
inline constexpr Box kFlowerBox{0, 130, 819, 768};
// The panel's column, from x 819.2 (four fifths of 1024) to the right edge.
inline constexpr Box kPanelColumn{819, 0, 1024, 768};
// Columns beyond any petal's reach (345 pixels from the centre): only the panel and the white
// window show there.
inline constexpr Box kClearColumns{900, 0, 1010, 768};
// A corner only the background reaches while the panel is hidden.
inline constexpr Box kQuietCorner{970, 720, 1010, 760};
// A spot with nothing under it, so that keys reach the window and press nothing.
inline constexpr int kQuietX = 600, kQuietY = 720;

}  // namespace testing_support
