/*
 * Runs the application and its frame loop. ofRunApp takes ownership of the app, registers the exit
 * callback, opens the window, seeds rand, runs setup and one update, then hands control to the
 * window's loop. From there the platform calls frameIdle, frameDisplay and frameDisplayed for each
 * frame, and the notify functions for input; each notify function calls the application's hook
 * before the listeners of the matching core event. All of this shares one context holding the app,
 * window, size, clock, frame count and matrix. At process exit the exit notification runs, then
 * the shutdown hooks once.
 */
#include "of_app_runner.h"

#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "of_base_app.h"
#include "of_context.h"
#include "of_events.h"
#include "of_log.h"
#include "of_window.h"
#include "renderer.h"

using tk::context;

namespace {
// Exists from before main; its destruction at process end deletes the application, which
// happens after the exit callback registered later in ofRunApp.
ofPtr<ofBaseApp> ownedApp;

// Never destroyed, for the same reason as the core events: the exit callback runs after the
// destructors of statics made later than its registration.
std::vector<std::function<void()>>& shutdownHooks() {
  static auto* hooks = new std::vector<std::function<void()>>;
  return *hooks;
}

// Null until setApp; each notify function checks it before calling a hook.
ofBaseApp* app() { return context().app; }

template <class Args>
void notify(ofEvent<Args>& event, Args& args) {
  // Listeners are notified with no sender.
  event.notify(nullptr, args);
}

// Called after the mouse hook, so during the hook mouseX and mouseY still hold the previous
// position.
void refreshPointer(int x, int y) {
  if (!app()) return;
  app()->mouseX = x;
  app()->mouseY = y;
}
}  // namespace

// The size is stored before setupOpenGL, so ofGetWidth and ofGetHeight already answer while the
// window opens.
void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int mode) {
  context().window = window;
  context().width = width;
  context().height = height;
  window->setupOpenGL(width, height, mode);
}

void ofRunApp(ofBaseApp* newApp) {
  // Replacing the shared pointer deletes any application given to an earlier call.
  ownedApp = ofPtr<ofBaseApp>(newApp);
  tk::setApp(newApp);
  newApp->mouseX = 0;
  newApp->mouseY = 0;
  std::atexit(ofExitCallback);
  ofAppBaseWindow* window = context().window;
  if (window) window->initializeWindow();

  timeval now;
  gettimeofday(&now, nullptr);
  // The seed mixes microseconds, seconds and the process id, so separate runs get different random
  // sequences.
  std::srand(static_cast<unsigned>((now.tv_usec ^ now.tv_sec) ^ getpid()));

  // The clock is reset just before setup, so elapsed time counts from setup onward.
  ofResetElapsedTimeCounter();
  ofNotifySetup();
  ofNotifyUpdate();
  if (window) window->runAppViaInfiniteLoop(newApp);
}

int ofGetWidth() { return context().width; }
int ofGetHeight() { return context().height; }
void ofSetFrameRate(int targetRate) { context().targetFrameRate = targetRate; }
void ofSetVerticalSync(bool enabled) {
  context().verticalSync = enabled;
  if (context().window) context().window->setVerticalSync(enabled);
}
unsigned long long ofGetFrameNum() { return context().frameNum; }

float ofGetElapsedTimef() {
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - context().clockStart).count();
}
unsigned long long ofGetElapsedTimeMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - context().clockStart)
      .count();
}
void ofResetElapsedTimeCounter() { context().clockStart = std::chrono::steady_clock::now(); }

void ofNotifySetup() {
  if (app()) app()->setup();
  ofEventArgs args;
  notify(ofEvents().setup, args);
}

void ofNotifyUpdate() {
  if (app()) app()->update();
  ofEventArgs args;
  notify(ofEvents().update, args);
}

void ofNotifyDraw() {
  if (app()) app()->draw();
  ofEventArgs args;
  notify(ofEvents().draw, args);
}

void ofNotifyExit() {
  if (app()) app()->exit();
  ofEventArgs args;
  notify(ofEvents().exit, args);
}

void ofNotifyWindowResized(int width, int height) {
  context().width = width;
  context().height = height;
  if (app()) app()->windowResized(width, height);
  ofResizeEventArgs args;
  args.width = width;
  args.height = height;
  notify(ofEvents().windowResized, args);
}

void ofNotifyKeyPressed(int key) {
  if (app()) app()->keyPressed(key);
  ofKeyEventArgs args;
  args.key = key;
  notify(ofEvents().keyPressed, args);
  // std::exit runs the atexit callback registered by ofRunApp, so exit hooks and shutdown hooks
  // still run after escape.
  if (key == OF_KEY_ESC) {
    ofLogVerbose() << "OF app is being terminated!";
    std::exit(0);
  }
}

void ofNotifyKeyReleased(int key) {
  if (app()) app()->keyReleased(key);
  ofKeyEventArgs args;
  args.key = key;
  notify(ofEvents().keyReleased, args);
}

void ofNotifyMousePressed(int x, int y, int button) {
  if (!context().firstFrameDisplayed) return;
  if (app()) app()->mousePressed(x, y, button);
  refreshPointer(x, y);
  ofMouseEventArgs args;
  args.x = x, args.y = y, args.button = button;
  notify(ofEvents().mousePressed, args);
}

void ofNotifyMouseReleased(int x, int y, int button) {
  if (!context().firstFrameDisplayed) return;
  if (app()) {
    app()->mouseReleased(x, y, button);
    // Both release hooks are called, the one with position and button first.
    app()->mouseReleased();
  }
  refreshPointer(x, y);
  ofMouseEventArgs args;
  args.x = x, args.y = y, args.button = button;
  notify(ofEvents().mouseReleased, args);
}

void ofNotifyMouseDragged(int x, int y, int button) {
  if (!context().firstFrameDisplayed) return;
  if (app()) app()->mouseDragged(x, y, button);
  refreshPointer(x, y);
  ofMouseEventArgs args;
  args.x = x, args.y = y, args.button = button;
  notify(ofEvents().mouseDragged, args);
}

void ofNotifyMouseMoved(int x, int y) {
  if (!context().firstFrameDisplayed) return;
  if (app()) app()->mouseMoved(x, y);
  refreshPointer(x, y);
  ofMouseEventArgs args;
  args.x = x, args.y = y;
  notify(ofEvents().mouseMoved, args);
}

void ofExitCallback() {
  ofNotifyExit();
  for (auto& hook : shutdownHooks()) hook();
  // Clearing the list lets each registered hook run at most once, even if the exit callback runs
  // again.
  shutdownHooks().clear();
}

namespace tk {

void setApp(ofBaseApp* a) { context().app = a; }

void frameIdle() {
  Context& c = context();
  // No pacing before the first frame is shown or when the target rate is zero or negative.
  if (c.firstFrameDisplayed && c.targetFrameRate > 0) {
    // Whole milliseconds of the period, as the frame rate promises: at least 16 ms at 60.
    const auto period = std::chrono::milliseconds(1000 / c.targetFrameRate);
    const auto elapsed = std::chrono::steady_clock::now() - c.lastIdle;
    // Elapsed time counts from the previous idle step, so time spent updating and drawing shortens
    // the sleep; a slow frame sleeps not at all.
    if (elapsed <= period) std::this_thread::sleep_for(period - elapsed);
  }
  c.lastIdle = std::chrono::steady_clock::now();
  ofNotifyUpdate();
}

void frameDisplay() {
  Context& c = context();
  Renderer* r = c.renderer;
  if (r) {
    r->beginFrame(c.width, c.height);
    // With clearing off, the previous frame's pixels stay under the new drawing.
    if (c.clearEachFrame) r->clear(c.background);
  }
  c.matrix = Affine2D{};  // screen transform: origin top left, y down, a unit per pixel
  // Emptying the stack keeps unbalanced pushes from one draw from reaching the next.
  c.matrixStack.clear();
  ofNotifyDraw();
  if (r) r->endFrame();
}

void frameDisplayed() {
  // The frame count advances only here, once the platform reports the frame as shown.
  context().frameNum++;
  context().firstFrameDisplayed = true;
}

void addShutdownHook(std::function<void()> hook) { shutdownHooks().push_back(std::move(hook)); }

}  // namespace tk
