// Each frame is the loop's update and display, waited for with glFinish (frame_timer); the
// buffer swap is left out, it is the same for every painted frame and none for the others.
#include "sequence_phase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "clocks.h"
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
  const double start = wallSeconds();
  ofSetupOpenGL(&window, 1024, 768, OF_WINDOW);
  Figures f;
  auto* gl = dynamic_cast<tk::GlRenderer*>(tk::context().screenRenderer);
  auto* app = new testApp();  // never freed, as in the program
  tk::setApp(app);
  app->setup();
  f["sequence start-up ms"] = (wallSeconds() - start) * 1e3;  // window, renderer, the program's setup
  typicalFlower(*app);
  app->bloom = 0;
  tk::frameDisplayed();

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
    }
    const Summary sum = summarize(s.frame);
    double max = 0;  // after the first frame, which the table shows apart
    for (std::size_t i = 1; i < s.frame.size(); ++i) max = std::max(max, s.frame[i]);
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
  // The same drag with every frame painted in full, for comparison.
  if (gl) gl->setPictureReuseEnabled(false);
  stretch("drag painted", 60, [&](int i) { ofNotifyMouseDragged(x, y0 + static_cast<int>(std::lround(150 * std::sin(i * 0.1))), 0); });
  if (gl) gl->setPictureReuseEnabled(true);
  ofNotifyMouseReleased(x, y0, 0);
  stretch("after drag", 200, {});
  deliver(f);
}

}  // namespace bench
