#include "of_app_glut_window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "../core/of_app_runner.h"
#include "../core/of_base_app.h"
#include "../core/of_constants.h"
#include "../core/of_context.h"
#include "../core/of_log.h"
#include "../renderers/gl_renderer.h"
#include "window_system_watch.h"

namespace {
int buttonHeld = 0;

void onMouse(int button, int state, int x, int y) {
  if (state == GLUT_DOWN) {
    buttonHeld = button;
    ofNotifyMousePressed(x, y, button);
  } else {
    ofNotifyMouseReleased(x, y, button);
  }
}
void onMotion(int x, int y) { ofNotifyMouseDragged(x, y, buttonHeld); }
void onPassiveMotion(int x, int y) { ofNotifyMouseMoved(x, y); }
void onKeyboard(unsigned char key, int, int) { ofNotifyKeyPressed(key); }
void onKeyboardUp(unsigned char key, int, int) { ofNotifyKeyReleased(key); }
void onSpecial(int key, int, int) { ofNotifyKeyPressed(key | OF_KEY_MODIFIER); }
void onSpecialUp(int key, int, int) { ofNotifyKeyReleased(key | OF_KEY_MODIFIER); }
void onReshape(int w, int h) { ofNotifyWindowResized(w, h); }
void onEntry(int state) {
  if (tk::context().app) tk::context().app->windowEntry(state);
}
tk::GlRenderer* screen = nullptr;
bool visible = true;  // as GLUT judges it: mapped and not fully covered

void displayFrame() {
  tk::frameDisplay();
  if (screen && screen->framePainted()) glutSwapBuffers();  // an unchanged frame is on the screen already
  tk::frameDisplayed();
}
// The loop's frames are displayed from here rather than through GLUT's redisplay, so that
// GLUT's display callback comes only from the window system.
void onIdle() {
  if (tk::windowGone()) std::exit(0);
  tk::frameIdle();
  if (visible) displayFrame();
}
// An expose or a resize: the window's picture is lost or has a new size, so paint it whatever
// the frame holds.
void onDisplay() {
  if (screen) screen->repaintNextFrame();
  displayFrame();
}
void onWindowStatus(int state) { visible = state != GLUT_HIDDEN && state != GLUT_FULLY_COVERED; }

void drawBitmapText(const std::string& text) {
  glutBitmapString(GLUT_BITMAP_8_BY_13, reinterpret_cast<const unsigned char*>(text.c_str()));
}

bool hasGlxExtension(const char* name) {
  Display* display = glXGetCurrentDisplay();
  if (!display) return false;
  const char* list = glXQueryExtensionsString(display, DefaultScreen(display));
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}
}  // namespace

ofAppGlutWindow::ofAppGlutWindow() = default;
ofAppGlutWindow::~ofAppGlutWindow() = default;

void ofAppGlutWindow::setupOpenGL(int width, int height, int mode) {
  // A software GL driver takes megabytes of scratch memory for every frame and frees it after;
  // with the C library's default trimming that memory goes back to the kernel each frame and
  // faults in again the next, which at the panel's maxima costs several times the drawing.
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  int argc = 1;
  char name[] = "orvanta";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);
  if (mode == OF_GAME_MODE) {
    glutGameModeString((std::to_string(width) + "x" + std::to_string(height)).c_str());
    glutEnterGameMode();
  } else {
    glutInitWindowSize(width, height);
    glutCreateWindow("");
    if (mode == OF_FULLSCREEN) glutFullScreen();
  }
  tk::watchWindowSystem();
  glewExperimental = GL_TRUE;
  const GLenum err = glewInit();
  if (err != GLEW_OK) ofLog(OF_LOG_ERROR, "Error: %s\n", reinterpret_cast<const char*>(glewGetErrorString(err)));

  renderer_ = std::make_unique<tk::GlRenderer>(&drawBitmapText);
  screen = renderer_.get();
  tk::Context& c = tk::context();
  c.renderer = c.screenRenderer = renderer_.get();
  c.style = tk::Style{};
}

void ofAppGlutWindow::initializeWindow() {
  glutMouseFunc(onMouse);
  glutMotionFunc(onMotion);
  glutPassiveMotionFunc(onPassiveMotion);
  glutIdleFunc(onIdle);
  glutDisplayFunc(onDisplay);
  glutKeyboardFunc(onKeyboard);
  glutKeyboardUpFunc(onKeyboardUp);
  glutSpecialFunc(onSpecial);
  glutSpecialUpFunc(onSpecialUp);
  glutReshapeFunc(onReshape);
  glutEntryFunc(onEntry);
  glutWindowStatusFunc(onWindowStatus);
}

void ofAppGlutWindow::runAppViaInfiniteLoop(ofBaseApp*) { glutMainLoop(); }

void ofAppGlutWindow::setVerticalSync(bool enabled) {
  // glXSwapIntervalEXT is left alone on purpose: some X servers crash in it.
  const int interval = enabled ? 1 : 0;
  if (hasGlxExtension("GLX_MESA_swap_control")) {
    using Fn = int (*)(unsigned);
    auto fn = reinterpret_cast<Fn>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")));
    if (fn && fn(interval) == 0) return;
  }
  if (hasGlxExtension("GLX_SGI_swap_control") && interval > 0) {
    using Fn = int (*)(int);
    auto fn = reinterpret_cast<Fn>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalSGI")));
    if (fn) fn(interval);
  }
}
