/*
 * Opens the test window on first use, runs one display step and reads the back buffer into
 * top-down RGBA rows. renderApp and renderScene wrap renderFrame, setting a white background
 * before the frame and unsetting the app after it.
 */
#include "gl_window.h"

#include <GL/glew.h>

#include "core/of_app_runner.h"
#include "core/of_base_app.h"
#include "graphics/of_graphics.h"
#include "core/of_context.h"
#include "platform/of_app_glut_window.h"
#include "renderers/gl_renderer.h"

namespace testing_support {

ofColor Pixels::at(int x, int y) const {
  // The index is computed in size_t so width times y cannot overflow int.
  const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return ofColor(p[0], p[1], p[2], p[3]);
}

tk::GlRenderer& glWindowRenderer() {
  static ofAppGlutWindow* window = [] {
    auto* w = new ofAppGlutWindow();  // lives for the process, as the program's own does
    ofSetupOpenGL(w, 1024, 768, OF_WINDOW);
    return w;
  }();
  (void)window;
  return *static_cast<tk::GlRenderer*>(tk::context().screenRenderer);
}

Pixels renderFrame() {
  // The window and its renderer must exist before frameDisplay runs.
  glWindowRenderer();
  tk::frameDisplay();
  Pixels px;
  px.width = tk::context().width;
  px.height = tk::context().height;
  std::vector<unsigned char> bottomUp(static_cast<std::size_t>(px.width) * px.height * 4);
  glReadBuffer(GL_BACK);
  // Packing alignment 1 keeps each read row exactly width times 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, px.width, px.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  px.rgba.resize(bottomUp.size());
  const std::size_t row = static_cast<std::size_t>(px.width) * 4;
  // GL returns rows bottom-up: with height 768, output row 0 comes from GL row 767.
  for (int y = 0; y < px.height; ++y)
    std::copy_n(&bottomUp[(px.height - 1 - y) * row], row, &px.rgba[y * row]);
  return px;
}

Pixels renderApp(ofBaseApp& app) {
  glWindowRenderer();
  tk::setApp(&app);
  ofBackground(255, 255, 255, 255);
  Pixels px = renderFrame();
  // The app is unset so that a later frame cannot draw it after the caller's object, such as
  // renderScene's local Scene, is gone.
  tk::setApp(nullptr);
  return px;
}

namespace {
class Scene : public ofBaseApp {
public:
  explicit Scene(std::function<void()> f) : f_(std::move(f)) {}
  void draw() override { f_(); }

private:
  std::function<void()> f_;
};
}  // namespace

Pixels renderScene(std::function<void()> draw) {
  Scene scene(std::move(draw));
  return renderApp(scene);
}

}  // namespace testing_support
