// The meter runs in the application's update, which the loop calls once per frame; process
// CPU comes from getrusage, so the GL driver's fill threads are counted with the main thread.
#include "paced_phase.h"

#include <string>
#include <vector>

#include "core/of_app_runner.h"
#include "core/of_context.h"
#include "floor_renderer.h"
#include "flowers.h"
#include "gl_renderer_switches.h"
#include "ofMain.h"
#include "testApp.h"

namespace bench {

namespace {

// The child's one meter. The applications take no constructor arguments, so that `new X()`
// zero-initialises them as the program's main does for testApp.
PaceMeter* meter = nullptr;

bool withoutFlower = false;  // the program's frame with nothing of the flower: texts and buttons

class PacedFlowerApp : public testApp {
public:
  void setup() override {
    testApp::setup();
    typicalFlower(*this);
    if (withoutFlower) layerNum = 0, stamenNum = 0, pistilSize = 0;
  }
  void update() override {
    testApp::update();
    meter->tick();
  }
};

class EmptyApp : public ofBaseApp {
public:
  void setup() override {
    ofSetFrameRate(60);
    ofSetVerticalSync(true);
    ofBackground(255, 255, 255, 255);
  }
  // Cleared and swapped in every frame, although each repeats the one before.
  void update() override {
    if (auto* gl = dynamic_cast<tk::GlRenderer*>(tk::context().screenRenderer)) gl->repaintNextFrame();
    meter->tick();
  }
};

std::vector<tk::GlRenderer::Vertex>* floorVertices = nullptr;

// Clears by itself: the toolkit's renderer may put its clear off until its own first paint,
// which would come after the floor's triangles and wipe them.
class FloorApp : public EmptyApp {
public:
  void setup() override {
    EmptyApp::setup();
    ofSetBackgroundAuto(false);
    floor_ = new FloorRenderer(*floorVertices, ofGetWidth(), ofGetHeight());
  }
  void draw() override { floor_->drawFrame(); }

private:
  FloorRenderer* floor_ = nullptr;
};

// The program's warnings at start-up would land in the middle of the table.
void quietLog() { tk::setLogSink([](ofLogLevel, const std::string&, const std::string&) {}); }

}  // namespace

void runPacedFlower(const PacedOptions& o, const Deliver& deliver) {
  quietLog();
  static ofAppGlutWindow window;
  meter = new PaceMeter("paced flower", o, deliver);
  ofSetupOpenGL(&window, o.width, o.height, OF_WINDOW);
  ofRunApp(new PacedFlowerApp());
  finishChild();
}

void runPacedOverhead(const PacedOptions& o, const Deliver& deliver) {
  quietLog();
  static ofAppGlutWindow window;
  meter = new PaceMeter("paced overhead", o, deliver);
  withoutFlower = true;
  ofSetupOpenGL(&window, o.width, o.height, OF_WINDOW);
  ofRunApp(new PacedFlowerApp());
  finishChild();
}

void runPacedEmpty(const PacedOptions& o, const Deliver& deliver) {
  quietLog();
  static ofAppGlutWindow window;
  meter = new PaceMeter("paced empty", o, deliver);
  ofSetupOpenGL(&window, o.width, o.height, OF_WINDOW);
  ofRunApp(new EmptyApp());
  finishChild();
}

void runPacedFloor(const PacedOptions& o, const Deliver& deliver) {
  quietLog();
  static ofAppGlutWindow window;
  meter = new PaceMeter("paced floor", o, deliver);
  ofSetupOpenGL(&window, o.width, o.height, OF_WINDOW);

  // One frame of the typical flower through the toolkit, only to collect its triangles.
  auto* gl = dynamic_cast<tk::GlRenderer*>(tk::context().screenRenderer);
  auto* flower = new testApp();
  typicalFlower(*flower);
  tk::setApp(flower);
  GlRendererSwitches::keepFrameVertices(*gl, true);
  tk::frameDisplay();
  GlRendererSwitches::keepFrameVertices(*gl, false);
  floorVertices = new std::vector<tk::GlRenderer::Vertex>(GlRendererSwitches::vertices(*gl));

  ofRunApp(new FloorApp());
  finishChild();
}

}  // namespace bench
