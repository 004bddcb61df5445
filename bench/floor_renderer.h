// The floor: the fastest this GL driver can paint a frame's filled triangles. They are taken
// once from the toolkit's renderer, put in one static vertex buffer, and every frame is just
// clear + one draw call. Needs the GL context that produced the vertices to be current.
#pragma once

#include <vector>

#include "renderers/gl_renderer.h"

namespace bench {

class FloorRenderer {
public:
  FloorRenderer(const std::vector<tk::GlRenderer::Vertex>& vertices, int width, int height);
  ~FloorRenderer();
  FloorRenderer(const FloorRenderer&) = delete;
  FloorRenderer& operator=(const FloorRenderer&) = delete;

  // Clears to white and submits the triangles; the caller decides when to wait (glFinish).
  void drawFrame();
  int vertexCount() const { return count_; }

private:
  unsigned buffer_ = 0;
  int count_ = 0;
  int width_, height_;
};

}  // namespace bench
