// Both phases run the real application with its real canvases, and feed it input through the
// toolkit's notify functions, in the order the window delivers it.
#include "panel_phases.h"

#include <cstdio>
#include <string>
#include <vector>

#include "clocks.h"
#include "core/of_app_runner.h"
#include "core/of_context.h"
#include "floor_renderer.h"
#include "flowers.h"
#include "gl_renderer_switches.h"
#include "ofMain.h"
#include "ofxUI.h"
#include "renderers/gl_renderer.h"
#include "samples.h"
#include "testApp.h"

namespace bench {

namespace {

constexpr int kSpace = 32;
constexpr int kPanelSettleFrames = 80;  // the panel rises to the top and its swing dies down

// The application set up, the panel shown and settled, a press held on "SIZE". Returns the
// slider; its track's pixels are in *left .. *right, its middle row in *y.
ofxUISlider* pressOnSize(testApp& app, int* left, int* right, int* y) {
  app.setup();
  tk::frameDisplayed();  // mouse input counts from here, as in the program
  ofNotifyKeyPressed(kSpace);
  for (int i = 0; i < kPanelSettleFrames; ++i) ofNotifyUpdate();
  auto* size = dynamic_cast<ofxUISlider*>(app.paramCanvas->getWidget("SIZE"));
  if (!size) return nullptr;
  const ofRectangle r = size->getScreenRect();
  *left = static_cast<int>(r.x) + 1;
  *right = static_cast<int>(r.getMaxX()) - 1;
  *y = static_cast<int>(r.y + r.height / 2);
  ofNotifyMousePressed((*left + *right) / 2, *y, 0);
  return size;
}

}  // namespace

void runGuiEventPhase(const PanelPhaseOptions& o, const Deliver& deliver) {
  tk::setLogSink([](ofLogLevel, const std::string&, const std::string&) {});  // the buttons' warnings
  tk::ScopedContext context(o.width, o.height, nullptr);  // no window: input and widgets only
  auto* app = new testApp();  // never freed, as in the program
  tk::setApp(app);
  int left = 0, right = 0, y = 0;
  ofxUISlider* size = pressOnSize(*app, &left, &right, &y);
  if (!size) return;

  // Every motion lands on another pixel of the track, so the value and its label change.
  int x = left;
  const auto nextX = [&] {
    x = x < right ? x + 7 : left + (x - right) % 7;
    return x;
  };
  std::vector<double> motion, handler;
  ofxUIEventArgs args(size);
  for (int b = 0; b < o.eventBatches; ++b) {
    double t0 = threadCpuSeconds();
    for (int i = 0; i < o.eventsPerBatch; ++i) ofNotifyMouseDragged(nextX(), y, 0);
    motion.push_back((threadCpuSeconds() - t0) / o.eventsPerBatch);
    t0 = threadCpuSeconds();
    for (int i = 0; i < o.eventsPerBatch; ++i) app->eventGui(args);
    handler.push_back((threadCpuSeconds() - t0) / o.eventsPerBatch);
  }
  ofNotifyMouseReleased(x, y, 0);
  deliver({{"gui drag event us", summarize(motion).median * 1e6},
           {"gui eventGui us", summarize(handler).median * 1e6},
           {"gui drag events", static_cast<double>(o.eventBatches) * o.eventsPerBatch}});
}

void runDragPhase(const PanelPhaseOptions& o, const Deliver& deliver) {
  tk::setLogSink([](ofLogLevel, const std::string&, const std::string&) {});
  static ofAppGlutWindow window;  // lives as long as the child, like the program's
  ofSetupOpenGL(&window, o.width, o.height, OF_WINDOW);
  auto* gl = dynamic_cast<tk::GlRenderer*>(tk::context().screenRenderer);
  if (!gl) {
    std::fprintf(stderr, "bench: the window has no GL renderer\n");
    return;
  }
  auto* app = new testApp();
  tk::setApp(app);
  int left = 0, right = 0, y = 0;
  if (!pressOnSize(*app, &left, &right, &y)) return;
  maximaFlower(*app);

  // Along the right third of the track: sizes of about 300 to 390, the maxima's neighbourhood.
  const int from = left + (right - left) * 2 / 3;
  int x = from;
  const auto dragFrame = [&] {
    x = x < right ? x + 3 : from + (x - right) % 3;
    ofNotifyMouseDragged(x, y, 0);
    ofNotifyUpdate();
    tk::frameDisplay();
  };

  ofNotifyMouseDragged((from + right) / 2, y, 0);  // the floor's frame: the middle of that range
  gl->repaintNextFrame();  // painted even if it repeats the frame on the screen
  GlRendererSwitches::keepFrameVertices(*gl, true);
  tk::frameDisplay();
  GlRendererSwitches::keepFrameVertices(*gl, false);
  FloorRenderer floor(GlRendererSwitches::vertices(*gl), o.width, o.height);

  const Timing t = timeInterleaved(o.timer, {{"dragged", dragFrame}, {"floor", [&] { floor.drawFrame(); }}});
  Figures f;
  for (const char* way : {"dragged", "floor"}) {
    const FrameSeries& s = t.frames.at(way);
    const std::string p = std::string("drag ") + way;
    f[p + " cpu ms"] = summarize(s.cpu).median * 1e3;
    f[p + " frame ms"] = summarize(s.frame).median * 1e3;
    f[p + " frames"] = static_cast<double>(s.cpu.size());
  }
  f["drag triangles"] = floor.vertexCount() / 3.0;
  deliver(f);
}

}  // namespace bench
