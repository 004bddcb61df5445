// Each frame is the loop's update and display, waited for with glFinish (frame_timer); the
// buffer swap is left out, it is the same for every painted frame and none for the others.
#include "sequence_phase.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/of_app_runner.h"
#include "core/of_context.h"
#include "flowers.h"
#include "frame_timer.h"
#include "ofMain.h"
#include "renderers/gl_renderer.h"
#include "samples.h"
#include "testApp.h"

namespace bench {

void runFrameSequence(const Deliver& deliver) {
  tk::setLogSink([](ofLogLevel, const std::string&, const std::string&) {});
  static ofAppGlutWindow window;
  ofSetupOpenGL(&window, 1024, 768, OF_WINDOW);
  auto* gl = dynamic_cast<tk::GlRenderer*>(tk::context().screenRenderer);
  auto* app = new testApp();  // never freed, as in the program
  tk::setApp(app);
  app->setup();
  typicalFlower(*app);
  app->bloom = 0;
  tk::frameDisplayed();

  Figures f;
  auto stretch = [&](const std::string& name, int frames, const std::function<void(int)>& before) {
    FrameSeries s;
    int painted = 0;
    for (int i = 0; i < frames; ++i) {
      if (before) before(i);
      timeFrame(
          [&] {
            ofNotifyUpdate();
            tk::frameDisplay();
          },
          s);
      painted += gl && gl->framePainted() ? 1 : 0;
      tk::frameDisplayed();
      if (i == 0) f["sequence " + name + " first ms"] = s.frame.back() * 1e3;
      if (std::getenv("SEQ_DEBUG") && s.frame.back() > 0.004) std::printf("DEBUG %s frame %d: %.2f ms painted %d copies %llu\n", name.c_str(), i, s.frame.back() * 1e3, gl->framePainted(), gl->reusedPictures());
    }
    const Summary sum = summarize(s.frame);
    double max = 0;
    for (double v : s.frame) max = std::max(max, v);
    f["sequence " + name + " max ms"] = max * 1e3;
    f["sequence " + name + " median ms"] = sum.median * 1e3;
    f["sequence " + name + " painted"] = painted;
  };
  stretch("opening", 100, {});
  stretch("rest", 60, {});
  app->keyPressed(' ');
  stretch("panel settling", 200, {});
  const int x = 1018, y0 = 400;
  ofNotifyMousePressed(x, y0, 0);
  stretch("drag", 60, [&](int i) { ofNotifyMouseDragged(x, y0 + static_cast<int>(std::lround(150 * std::sin(i * 0.1))), 0); });
  ofNotifyMouseReleased(x, y0, 0);
  stretch("after drag", 200, {});
  deliver(f);
}

}  // namespace bench
