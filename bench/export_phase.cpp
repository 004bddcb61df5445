// The ways take turns frame by frame as in the drawing phase. The screen frame is painted every
// time (neither left unpainted as a repeat nor copied as a still picture), so it is the honest
// price of the flower on screen.
#include "export_phase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/of_app_runner.h"
#include "core/of_context.h"
#include "flowers.h"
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
  f[prefix + " frames"] = static_cast<double>(s.cpu.size());
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int countOf(const std::string& text, const std::string& needle) {
  int n = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// Image objects and inline images, read from qpdf's decoded form of the file.
int imagesIn(const std::string& pdf) {
  const std::string qdf = pdf + ".qdf";
  if (std::system(("qpdf --qdf --object-streams=disable '" + pdf + "' '" + qdf + "' >/dev/null 2>&1").c_str()) != 0)
    return -1;
  const std::string text = readAll(qdf);
  std::remove(qdf.c_str());
  return countOf(text, "/Subtype /Image") + countOf(text, "\nBI\n") + countOf(text, " BI ");
}

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool sameAs(int x, int y, const ofColor& c) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return p[0] == c.r && p[1] == c.g && p[2] == c.b;
  }
};

// A square of the page at `dpi`, centred on (cx, cy) in points, through poppler.
Picture rasterize(const std::string& pdf, int dpi, double cx, double cy, double halfPoints) {
  const double scale = dpi / 72.0;
  const int x0 = static_cast<int>(std::floor((cx - halfPoints) * scale));
  const int y0 = static_cast<int>(std::floor((cy - halfPoints) * scale));
  const int side = static_cast<int>(std::ceil(2 * halfPoints * scale));
  const std::string base = pdf + ".crop";
  const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -singlefile -x " + std::to_string(x0) +
                              " -y " + std::to_string(y0) + " -W " + std::to_string(side) + " -H " +
                              std::to_string(side) + " '" + pdf + "' '" + base + "' >/dev/null 2>&1";
  Picture p;
  if (std::system(command.c_str()) != 0) return p;
  const std::string ppm = readAll(base + ".ppm");
  std::remove((base + ".ppm").c_str());
  std::istringstream in(ppm);
  std::string magic;
  int maxValue = 0;
  in >> magic >> p.width >> p.height >> maxValue;
  in.get();
  p.rgb.resize(static_cast<std::size_t>(p.width) * p.height * 3);
  in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
  return p;
}

// The disc's radius along 72 directions, from its centre to the last sample of its colour;
// directions within `skipDegrees` of `skipTowards` (the stalk) are left out.
void measureRound(Figures& f, const std::string& key, const std::string& pdf, int dpi, double cx, double cy,
                  double radius, const ofColor& colour, double skipTowards = 0, double skipDegrees = -1) {
  const double scale = dpi / 72.0;
  const double half = radius * 1.5;
  const Picture p = rasterize(pdf, dpi, cx, cy, half);
  const std::string k = "export " + key + " " + std::to_string(dpi) + " dpi radius";
  f[k + " expected"] = radius * scale;
  if (p.width == 0) return;
  // The square starts at the whole pixel below (c - half) * scale.
  const double centreX = (cx * scale) - std::floor((cx - half) * scale);
  const double centreY = (cy * scale) - std::floor((cy - half) * scale);
  double sum = 0, low = 1e9, high = 0;
  int n = 0;
  for (int i = 0; i < 72; ++i) {
    const double degrees = i * 5.0;
    double off = std::fabs(std::remainder(degrees - skipTowards, 360.0));
    if (off <= skipDegrees) continue;
    const double a = degrees * 3.14159265358979323846 / 180.0;
    double r = 0;
    // Pixel centres lie at half-pixel positions; a sample belongs to the disc while its pixel
    // is the disc's colour exactly (the antialiased edge pixel is not).
    while (r < half * scale &&
           p.sameAs(static_cast<int>(std::floor(centreX + (r + 0.25) * std::cos(a))),
                    static_cast<int>(std::floor(centreY + (r + 0.25) * std::sin(a))), colour))
      r += 0.25;
    sum += r;
    low = std::min(low, r);
    high = std::max(high, r);
    ++n;
  }
  f[k + " mean"] = n ? sum / n : NAN;
  f[k + " min"] = low;
  f[k + " max"] = high;
}

}  // namespace

void runExportPhase(const ExportPhaseOptions& o, const Deliver& deliver) {
  int logLines = 0;
  tk::setLogSink([&](ofLogLevel, const std::string&, const std::string&) { ++logLines; });

  static ofAppGlutWindow window;
  ofSetupOpenGL(&window, o.width, o.height, OF_WINDOW);
  auto* gl = dynamic_cast<tk::GlRenderer*>(tk::context().screenRenderer);
  if (!gl) {
    std::fprintf(stderr, "bench: the window has no GL renderer\n");
    return;
  }
  gl->setPictureReuseEnabled(false);

  char folderName[] = "/tmp/orvanta-bench-XXXXXX";
  if (!mkdtemp(folderName)) return;
  const std::string folder = folderName;
  int exports = 0;
  int painted = 0;  // export frames the window painted (each differs from the one before)
  std::string lastPath;
  tk::setSaveDialog([&](const std::string&, const std::string&) {
    ofSaveDialogResult r;
    r.fileName = "flower-" + std::to_string(exports++) + ".pdf";
    r.filePath = folder + "/" + r.fileName;
    r.bSuccess = true;
    lastPath = r.filePath;
    return r;
  });

  auto* app = new testApp();  // the program's start-up, canvases and fonts included; never freed
  tk::setApp(app);
  app->setup();
  tk::frameDisplayed();
  maximaFlower(*app);

  // The flower's PDF with no window behind it: the drawing API and cairo alone.
  const auto pdfAlone = [&] {
    tk::ScopedContext context(o.width, o.height, nullptr);
    ofBackground(255, 255, 255, 255);
    app->exportRequested = true;
    app->draw();
  };

  const std::vector<Way> ways{
      {"screen",
       [&] {
         gl->repaintNextFrame();  // painted even though it repeats the frame on the screen
         tk::frameDisplay();
       }},
      {"export",
       [&] {
         app->exportRequested = true;
         tk::frameDisplay();
         painted += gl->framePainted() ? 1 : 0;
       }},
      {"pdf", pdfAlone},
  };
  const Timing t = timeInterleaved(o.timer, ways);
  Figures f;
  const auto& exportFrames = t.frames.at("export");
  f["export export painted share"] =
      static_cast<double>(painted) / static_cast<double>(exportFrames.cpu.size() + t.warmup.at("export").cpu.size());
  for (const Way& w : ways) record(f, "export " + w.name, t.frames.at(w.name));

  struct stat st;
  f["export pdf bytes"] = stat(lastPath.c_str(), &st) == 0 ? static_cast<double>(st.st_size) : NAN;
  f["export pdf images"] = imagesIn(lastPath);
  f["export pdf shapes"] = petalShapes(*app);

  // Open and turned a quarter turn: stamen 0's head lies left of the centre, its stalk to
  // the right of the head.
  const double cx = o.width / 2, cy = o.height / 2;
  const double size = app->flowerSize;
  for (int dpi : {72, 288}) {
    measureRound(f, "pistil", lastPath, dpi, cx, cy, app->pistilSize * size, app->pistilColor);
    measureRound(f, "stamen head", lastPath, dpi, cx - app->stamenDistance * size, cy, app->stamenSize * size,
                 app->stamenColor, 0, 30);
  }
  f["export log lines"] = logLines;

  for (int i = 0; i < exports; ++i) std::remove((folder + "/flower-" + std::to_string(i) + ".pdf").c_str());
  rmdir(folder.c_str());
  deliver(f);
}

}  // namespace bench
