// The window interface the runner drives. The GLUT window is the real one; tests run without
// any window and drive the core's notify functions themselves.
#pragma once

class ofBaseApp;

class ofAppBaseWindow {
public:
  virtual ~ofAppBaseWindow() {}
  // Opens the window (mode: OF_WINDOW, OF_FULLSCREEN or OF_GAME_MODE) with a current GL context.
  virtual void setupOpenGL(int width, int height, int mode) = 0;
  // Installs the window system's callbacks.
  virtual void initializeWindow() = 0;
  // Runs the main loop; never returns.
  virtual void runAppViaInfiniteLoop(ofBaseApp* app) = 0;
  virtual void setVerticalSync(bool enabled) = 0;
};
