// A real GLUT window with the toolkit's GL renderer, for tests that look at pixels. Opened once
// per process (GLUT allows one); needs DISPLAY, which with_xvfb.sh provides.
#pragma once

#include <functional>
#include <vector>

#include "core/of_color.h"

class ofBaseApp;

namespace tk {
class GlRenderer;
}

namespace testing_support {

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // rows top-down
  ofColor at(int x, int y) const;
};

// The window, opened on first use at 1024 x 768; makes its renderer current in a fresh context.
tk::GlRenderer& glWindowRenderer();
// Runs one display step (clear, screen transform, the app's draw and listeners) and reads the
// back buffer before it is swapped.
Pixels renderFrame();
// One frame on a white background with `app` (or `draw` as the application's draw).
Pixels renderApp(ofBaseApp& app);
Pixels renderScene(std::function<void()> draw);

}  // namespace testing_support
