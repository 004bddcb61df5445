// Opening the window, running the application and the frame loop. The frame steps and the
// notify functions are plain code the platform's callbacks call; tests call them directly.
#pragma once

#include <functional>
#include <memory>

class ofBaseApp;
class ofAppBaseWindow;

template <typename T>
using ofPtr = std::shared_ptr<T>;

// Keeps a reference to the window (never deletes it) and opens it; a GL context is current after.
void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int mode);
// Takes ownership of the application, runs setup and one update, then the main loop. Never returns.
void ofRunApp(ofBaseApp* app);

int ofGetWidth();
int ofGetHeight();
void ofSetFrameRate(int targetRate);
void ofSetVerticalSync(bool enabled);
unsigned long long ofGetFrameNum();
float ofGetElapsedTimef();
unsigned long long ofGetElapsedTimeMillis();
void ofResetElapsedTimeCounter();

// The application's hook first, then the listeners of the matching core event.
void ofNotifySetup();
void ofNotifyUpdate();
void ofNotifyDraw();
void ofNotifyExit();
void ofNotifyWindowResized(int width, int height);
// Escape (27) ends the process with status 0 after the hook and the listeners saw it.
void ofNotifyKeyPressed(int key);
void ofNotifyKeyReleased(int key);
// Mouse input is dropped until the first frame has been displayed.
void ofNotifyMousePressed(int x, int y, int button);
void ofNotifyMouseReleased(int x, int y, int button);
void ofNotifyMouseDragged(int x, int y, int button);
void ofNotifyMouseMoved(int x, int y);

void ofExitCallback();

namespace tk {
// The application the notify functions call; ofRunApp sets it. Not owning.
void setApp(ofBaseApp* app);
// Idle step of the loop: pacing sleep, then the update.
void frameIdle();
// Display step: clear to the background, screen transform, draw, flush to the target. The
// platform swaps buffers where the renderer painted the frame (an unchanged one is on the
// screen already) and then calls frameDisplayed().
void frameDisplay();
void frameDisplayed();
// Run once at exit, after the exit listeners (libraries that want closing register here).
void addShutdownHook(std::function<void()> hook);
}  // namespace tk
