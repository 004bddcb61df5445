// The benchmark's reach into the GL renderer's protected switches (tessellation cache, fill
// submission, the frame's vertices). The window owns its renderer, so no subclass object can
// stand in for it; a member pointer formed through this subclass reaches the window's own.
#pragma once

#include <vector>

#include "renderers/gl_renderer.h"

namespace bench {

struct GlRendererSwitches : tk::GlRenderer {
  static void useTessellationCache(tk::GlRenderer& gl, bool enabled) {
    (gl.*&GlRendererSwitches::setTessellationCacheEnabled)(enabled);
  }
  static void submitFills(tk::GlRenderer& gl, bool submit) { (gl.*&GlRendererSwitches::setSubmitFills)(submit); }
  static void keepFrameVertices(tk::GlRenderer& gl, bool keep) {
    (gl.*&GlRendererSwitches::setKeepFrameVertices)(keep);
  }
  static const std::vector<Vertex>& vertices(const tk::GlRenderer& gl) {
    return (gl.*&GlRendererSwitches::frameVertices)();
  }
};

}  // namespace bench
