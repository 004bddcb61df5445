/*
 * Prints the panel's rows from the figures of both panel phases, then two target rows. Every
 * figure goes through figureOr, so a missing one is NaN: number prints it as "-" and target
 * reports "not measured".
 */
#include "panel_report.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace bench {

namespace {

std::string number(double v, int decimals) {
  if (std::isnan(v)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

void target(const char* what, double measured, double limit, const char* unit) {
  // NaN is tested first because every comparison with NaN is false, so a missing figure would
  // otherwise read as MISSED.
  const char* verdict = std::isnan(measured) ? "not measured" : measured <= limit ? "met" : "MISSED";
  std::printf("  %-60s %8s%s  target <= %s%s  %s\n", what, number(measured, 2).c_str(), unit,
              number(limit, 2).c_str(), unit, verdict);
}

}  // namespace

void printPanelReport(const Figures& f) {
  std::printf("The panel, \"SIZE\" dragged\n");
  std::printf("  one drag motion's handling (canvases, slider, eventGui, write-back) %8s us CPU (%s events)\n",
              number(figureOr(f, "gui drag event us"), 2).c_str(), number(figureOr(f, "gui drag events"), 0).c_str());
  std::printf("  eventGui with its write-back alone                                  %8s us CPU\n",
              number(figureOr(f, "gui eventGui us"), 2).c_str());
  std::printf("  frames at the maxima, %s triangles     draw CPU ms   finished ms   frames\n",
              number(figureOr(f, "drag triangles"), 0).c_str());
  for (const auto& [way, label] : {std::pair{"dragged", "dragged: every frame's outline new"},
                                   std::pair{"floor", "floor: one such frame, prepared"}}) {
    const std::string p = std::string("drag ") + way;
    std::printf("    %-42s %10s %13s %8s\n", label, number(figureOr(f, p + " cpu ms"), 3).c_str(),
                number(figureOr(f, p + " frame ms"), 3).c_str(), number(figureOr(f, p + " frames"), 0).c_str());
  }
  target("one drag event's handling", figureOr(f, "gui drag event us"), 50, "us");
  // A missing side makes the ratio NaN. For example, 6.0 ms dragged over 5.0 ms floor is exactly
  // 1.2, which is met.
  target("maxima while dragged: whole frame / floor",
         figureOr(f, "drag dragged frame ms") / figureOr(f, "drag floor frame ms"), 1.2, "x");
}

}  // namespace bench
