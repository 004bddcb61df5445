/*
 * Prints the export phase's figures as one table and then judges them against fixed targets. Every
 * value is fetched with figureOr under the key the export phase delivers. A NaN value prints as
 * "-", and a target whose figure is NaN reads "not measured" rather than met or missed. The report
 * computes nothing but the added export cost and the worst radius error.
 */
#include "export_report.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace bench {

namespace {
// NaN becomes "-"; otherwise fixed decimals, e.g. 3.14159 with the default 2 gives "3.14".
std::string number(double v, int decimals = 2) {
  if (std::isnan(v)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// An unknown figure reads "not measured" whatever met says.
void verdict(const char* what, bool known, bool met, const std::string& measured, const std::string& limit) {
  std::printf("  %-62s %10s  target %-10s %s\n", what, measured.c_str(), limit.c_str(),
              !known ? "not measured" : met ? "met" : "MISSED");
}
}  // namespace

void printExportReport(const Figures& f) {
  std::printf("Export of the panel maxima (%s shapes): medians in ms   %9s %9s %9s %7s\n",
              number(figureOr(f, "export pdf shapes"), 0).c_str(), "draw CPU", "submit", "finished", "frames");
  const std::pair<const char*, const char*> rows[] = {
      {"screen", "the program's frame, painted"},
      {"export", "the frame that writes the PDF"},
      {"pdf", "the flower's PDF alone (no window)"},
  };
  for (const auto& [way, label] : rows) {
    const std::string p = std::string("export ") + way;
    std::printf("  %-50s %9s %9s %9s %7s\n", label, number(figureOr(f, p + " cpu ms"), 3).c_str(),
                number(figureOr(f, p + " submit ms"), 3).c_str(), number(figureOr(f, p + " frame ms"), 3).c_str(),
                number(figureOr(f, p + " frames"), 0).c_str());
  }
  std::printf("  export frames painted by the window: %s%% (each differs from the frame before)\n",
              number(100 * figureOr(f, "export export painted share"), 0).c_str());
  std::printf("  file: %s bytes, %s images\n", number(figureOr(f, "export pdf bytes"), 0).c_str(),
              number(figureOr(f, "export pdf images"), 0).c_str());
  for (const char* disc : {"pistil", "stamen head"}) {
    for (int dpi : {72, 288}) {
      const std::string k = std::string("export ") + disc + " " + std::to_string(dpi) + " dpi radius";
      std::printf("  %-12s at %3d dpi: radius %s px expected, measured %s px (from %s to %s over 72 directions)\n",
                  disc, dpi, number(figureOr(f, k + " expected")).c_str(), number(figureOr(f, k + " mean")).c_str(),
                  number(figureOr(f, k + " min")).c_str(), number(figureOr(f, k + " max")).c_str());
    }
  }
  std::printf("Export targets\n");
  // The PDF's own cost: export 12 ms against screen 5 ms gives 7 ms added, over the 5 ms target,
  // so MISSED.
  const double added = figureOr(f, "export export frame ms") - figureOr(f, "export screen frame ms");
  const double screen = figureOr(f, "export screen frame ms");
  verdict("writing the PDF adds to the export frame at most a screen frame", !std::isnan(added), added <= screen,
          number(added) + " ms", "<= " + number(screen) + " ms");
  const double bytes = figureOr(f, "export pdf bytes");
  // The limit is 250 × 1024 = 256000 bytes; the size is shown in KB with one decimal.
  verdict("the file's size", !std::isnan(bytes), bytes < 250 * 1024, number(bytes / 1024, 1) + " KB", "< 250 KB");
  const double images = figureOr(f, "export pdf images");
  verdict("raster images in the file", !std::isnan(images), images == 0, number(images, 0), "none");
  // Round: every direction's radius within a pixel (and a half for the edge's rounding) of the
  // expected one, at both sizes.
  bool round = true, known = true;
  double worst = 0;
  for (const char* disc : {"pistil", "stamen head"}) {
    for (int dpi : {72, 288}) {
      const std::string k = std::string("export ") + disc + " " + std::to_string(dpi) + " dpi radius";
      const double e = figureOr(f, k + " expected");
      // The larger miss on either side: expected 10, min 9.25 and max 10.5 give 0.75 px.
      const double deviation = std::max(std::fabs(figureOr(f, k + " min") - e), std::fabs(figureOr(f, k + " max") - e));
      // One NaN makes the whole verdict "not measured"; std::max keeps worst when deviation is
      // NaN.
      known = known && !std::isnan(deviation);
      worst = std::max(worst, deviation);
      round = round && deviation <= 1.5;
    }
  }
  verdict("stamen heads and pistil round: largest radius error", known, round, number(worst) + " px", "<= 1.5 px");
}

}  // namespace bench
