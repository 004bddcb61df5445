// The GLUT window: a double-buffered RGBA window with alpha and depth, GLEW, the GL renderer,
// and the callbacks that feed the core plain events. The only file that talks to GLUT and GLX.
#pragma once

#include <memory>

#include "../core/of_window.h"

namespace tk {
class GlRenderer;
}

class ofAppGlutWindow : public ofAppBaseWindow {
public:
  ofAppGlutWindow();
  ~ofAppGlutWindow() override;

  void setupOpenGL(int width, int height, int mode) override;
  void initializeWindow() override;
  void runAppViaInfiniteLoop(ofBaseApp* app) override;
  // Sets the swap interval where the GL driver offers a safe way; otherwise the toolkit's own
  // pacing holds the frame rate.
  void setVerticalSync(bool enabled) override;

private:
  std::unique_ptr<tk::GlRenderer> renderer_;
};
