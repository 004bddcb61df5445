// A screen-space vertex with its colour, as the window renderer batches filled triangles.
#pragma once

namespace tk {

struct ColorVertex {
  float x, y;
  unsigned char rgba[4];
};

}  // namespace tk
