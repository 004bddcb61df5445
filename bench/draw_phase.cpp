// The ways share one application and one GL renderer; each way's submit() sets the renderer's
// switches it needs, so they can take turns frame by frame. No buffer swap: the program's swap
// is the same for every way and is measured by the paced loop.
#include "draw_phase.h"

#include <GL/glew.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/of_app_runner.h"
#include "core/of_context.h"
#include "floor_renderer.h"
#include "flowers.h"
#include "gl_renderer_switches.h"
#include "ofMain.h"
#include "renderers/gl_renderer.h"
#include "samples.h"
#include "testApp.h"

namespace bench {

namespace {

void record(Figures& f, const std::string& prefix, const FrameSeries& s) {
  f[prefix + " cpu ms"] = summarize(s.cpu).median * 1e3;
  f[prefix + " submit ms"] = summarize(s.submit).median * 1e3;
  f[prefix + " frame ms"] = summarize(s.frame).median * 1e3;
  f[prefix + " faults"] = summarize(s.faults).median;
  f[prefix + " frames"] = static_cast<double>(s.cpu.size());
}

std::vector<unsigned char> readPixels(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  glFinish();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

int differingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
  return n;
}

int paintedPixels(const std::vector<unsigned char>& a) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < a.size(); i += 4)
    if (a[i] != 255 || a[i + 1] != 255 || a[i + 2] != 255) ++n;
  return n;
}

// Pixels the triangles cover, counted with their overlaps: what the fill threads must shade.
double coveredPixels(const std::vector<tk::GlRenderer::Vertex>& v) {
  double sum = 0;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    sum += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y));
  return 0.5 * sum;
}

// The toolkit's frame with the renderer switched as a way needs it.
// Painted even where it repeats the frame before, as every frame of these ways does.
void toolkitFrame(tk::GlRenderer& gl, bool cache, bool submitFills) {
  gl.repaintNextFrame();
  GlRendererSwitches::useTessellationCache(gl, cache);
  GlRendererSwitches::submitFills(gl, submitFills);
  tk::frameDisplay();
  GlRendererSwitches::useTessellationCache(gl, true);
  GlRendererSwitches::submitFills(gl, true);
}

void measureFlower(const DrawPhaseOptions& o, testApp& app, tk::GlRenderer& gl, const FlowerCase& flower,
                   Figures& f) {
  flower.apply(app);
  const std::string k = flower.key;
  f[k + " shapes"] = petalShapes(app);

  // The floor's triangles, and the pictures the three ways paint.
  GlRendererSwitches::keepFrameVertices(gl, true);
  toolkitFrame(gl, true, true);
  GlRendererSwitches::keepFrameVertices(gl, false);
  const auto cachedPixels = readPixels(o.width, o.height);
  FloorRenderer floor(GlRendererSwitches::vertices(gl), o.width, o.height);
  f[k + " triangles"] = floor.vertexCount() / 3.0;
  f[k + " covered pixels"] = coveredPixels(GlRendererSwitches::vertices(gl));
  toolkitFrame(gl, false, true);
  const auto plainPixels = readPixels(o.width, o.height);
  floor.drawFrame();
  const auto floorPixels = readPixels(o.width, o.height);
  f[k + " painted pixels"] = paintedPixels(plainPixels);
  f[k + " cached vs plain differing pixels"] = differingPixels(plainPixels, cachedPixels);
  f[k + " floor vs cached differing pixels"] = differingPixels(cachedPixels, floorPixels);

  const float baseX = app.centreCurve.x;
  int step = 0;
  const std::vector<Way> ways{
      {"plain", [&] { toolkitFrame(gl, false, true); }},
      {"plain-own", [&] { toolkitFrame(gl, false, false); }},
      {"cached", [&] { toolkitFrame(gl, true, true); }},
      {"cached-own", [&] { toolkitFrame(gl, true, false); }},
      // An outline that changes in every frame (as while the flower opens or a slider is
      // dragged) costs the cache one fill per frame.
      {"cached-changing",
       [&] {
         app.centreCurve.x = baseX + 1e-5f * static_cast<float>(++step % 1000);
         toolkitFrame(gl, true, true);
         app.centreCurve.x = baseX;
       }},
      {"floor", [&] { floor.drawFrame(); }},
      // What the frame costs without the flower: clear, title, help line and buttons.
      {"overhead",
       [&] {
         const int layers = app.layerNum, stamens = app.stamenNum;
         const float pistil = app.pistilSize;
         app.layerNum = 0, app.stamenNum = 0, app.pistilSize = 0;
         toolkitFrame(gl, true, true);
         app.layerNum = layers, app.stamenNum = stamens, app.pistilSize = pistil;
       }},
  };
  const Timing t = timeInterleaved(o.timer, ways);
  for (const Way& w : ways) record(f, k + " " + w.name, t.frames.at(w.name));
  f[k + " warmup rounds"] = static_cast<double>(t.warmup.at("plain").cpu.size());

  // Ours as the program runs it while the flower stands still: a frame equal to the one on
  // the screen is not painted. It needs frames in a row, so it is timed on its own.
  gl.setPictureReuseEnabled(true);
  int stillPainted = 0;
  const Timing still = timeInterleaved(o.timer, {{"still", [&] {
                                                   tk::frameDisplay();
                                                   stillPainted += gl.framePainted() ? 1 : 0;
                                                 }}});
  const auto stillPixels = readPixels(o.width, o.height);
  const auto& stillFrames = still.frames.at("still");
  f[k + " still painted share"] =
      stillPainted / static_cast<double>(stillFrames.cpu.size() + still.warmup.at("still").cpu.size());
  gl.setPictureReuseEnabled(false);
  record(f, k + " still", stillFrames);
  f[k + " still vs cached differing pixels"] = differingPixels(cachedPixels, stillPixels);
}

}  // namespace

void runDrawPhase(const DrawPhaseOptions& o, const Deliver& deliver) {
  // The program's own start-up logs (the buttons' warnings) and anything logged per frame
  // would print into the table; count them instead.
  int logLines = 0;
  int startupLogLines = 0;
  std::string firstFrameLogLine;
  tk::setLogSink([&](ofLogLevel level, const std::string& module, const std::string& message) {
    if (logLines++ == startupLogLines && tk::context().firstFrameDisplayed)
      firstFrameLogLine = tk::formatLogLine(level, module, message);
  });

  static ofAppGlutWindow window;  // lives as long as the child, like the program's
  ofSetupOpenGL(&window, o.width, o.height, OF_WINDOW);
  auto* gl = dynamic_cast<tk::GlRenderer*>(tk::context().screenRenderer);
  if (!gl) {
    std::fprintf(stderr, "bench: the window has no GL renderer\n");
    return;
  }
  // Frames here repeat on purpose: measure the painting itself, not the copy of a still picture
  // (and each frame is painted, see toolkitFrame).
  gl->setPictureReuseEnabled(false);
  std::printf("GL renderer: %s (%s)\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));

  auto* app = new testApp();  // the program's start-up, canvases and fonts included; never freed
  tk::setApp(app);
  app->setup();
  startupLogLines = logLines;
  tk::frameDisplayed();  // the frames that follow count as displayed ones, as in the program

  Figures f;
  // As in the program: some frames of a typical flower, then the panel pushed to the maxima.
  FrameSeries cold;
  typicalFlower(*app);
  const auto paint = [gl] {
    gl->repaintNextFrame();
    tk::frameDisplay();
  };
  for (int i = 0; i < o.coldFrames; ++i) timeFrame(paint, cold);
  cold = {};
  maximaFlower(*app);
  for (int i = 0; i < o.coldFrames; ++i) timeFrame(paint, cold);
  record(f, "maxima cold", cold);
  if (o.settleAllocator) mallopt(M_TRIM_THRESHOLD, 256 << 20);

  for (const FlowerCase& flower : flowerCases()) measureFlower(o, *app, *gl, flower, f);

  f["startup log lines"] = startupLogLines;
  f["frame log lines"] = logLines - startupLogLines;
  if (logLines > startupLogLines)
    std::printf("note: %d lines were logged while drawing, the first: %s\n", logLines - startupLogLines,
                firstFrameLogLine.c_str());
  deliver(f);
}

}  // namespace bench
