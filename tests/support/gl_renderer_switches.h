// The tests' reach into the GL renderer's protected tessellation switch, on the window's own
// renderer: a member pointer formed through this subclass, since no subclass object can stand
// in for the one the window made.
#pragma once

#include "renderers/gl_renderer.h"

namespace testing_support {

struct GlRendererSwitches : tk::GlRenderer {
  static void useTessellationCache(tk::GlRenderer& gl, bool enabled) {
    (gl.*&GlRendererSwitches::setTessellationCacheEnabled)(enabled);
  }
};

}  // namespace testing_support
