// The flower is put at rest (bloom 1) before the first frame, so every frame after the panel
// settled repeats the one before, unless the run drags the panel.
#include "still_phase.h"

#include <algorithm>
#include <cmath>

#include "core/of_app_runner.h"
#include "core/of_context.h"
#include "flowers.h"
#include "ofMain.h"
#include "renderers/gl_renderer.h"
#include "testApp.h"

namespace bench {

namespace {

PaceMeter* meter = nullptr;
bool panelShown = false;
bool scrolling = false;

class StillFlowerApp : public testApp {
public:
  void setup() override {
    testApp::setup();
    typicalFlower(*this);
    if (panelShown) keyPressed(' ');
  }
  void update() override {
    testApp::update();
    if (scrolling && tk::context().firstFrameDisplayed) dragPanel();
    meter->tick();
  }

private:
  // Holds the panel by its right margin (background, no widget) and moves it up and down by
  // up to 150 pixels, a new position in every frame.
  void dragPanel() {
    const int x = ofGetWidth() - 6, y0 = 400;
    if (!pressed_) {
      ofNotifyMousePressed(x, y0, 0);
      pressed_ = true;
    }
    ++step_;
    ofNotifyMouseDragged(x, y0 + static_cast<int>(std::lround(150 * std::sin(step_ * 0.05))), 0);
  }
  bool pressed_ = false;
  int step_ = 0;
};

// A window whose frames submit nothing at all, not even a clear.
class NothingApp : public ofBaseApp {
public:
  void setup() override {
    ofSetFrameRate(60);
    ofSetVerticalSync(true);
    ofSetBackgroundAuto(false);
  }
  void update() override { meter->tick(); }
};

void quietLog() { tk::setLogSink([](ofLogLevel, const std::string&, const std::string&) {}); }

}  // namespace

const std::vector<std::string>& stillRunNames() {
  static const std::vector<std::string> names{"nothing", "still hidden", "still shown", "scroll copied",
                                              "scroll painted"};
  return names;
}

void runPacedStill(const std::string& name, const PacedOptions& o, const Deliver& deliver) {
  quietLog();
  static ofAppGlutWindow window;
  // The shown panel springs into place over about 1.3 s; measure it standing still.
  PacedOptions still = o;
  still.warmupSeconds = std::max(o.warmupSeconds, 2.5);
  meter = new PaceMeter("paced " + name, still, deliver);
  ofSetupOpenGL(&window, o.width, o.height, OF_WINDOW);
  if (name == "nothing") ofRunApp(new NothingApp());
  panelShown = name != "still hidden";
  scrolling = name.rfind("scroll", 0) == 0;
  if (name == "scroll painted")
    if (auto* gl = dynamic_cast<tk::GlRenderer*>(tk::context().screenRenderer)) gl->setPictureReuseEnabled(false);
  ofRunApp(new StillFlowerApp());
  finishChild();
}

}  // namespace bench
