// Plain printf columns, wide enough for a terminal of 100 characters.
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "flowers.h"

namespace bench {

namespace {

// Formats with the given decimals, or "-" for NaN, which is what figureOr gives for a missing
// figure and what any ratio with a missing side becomes. For example, number(3.14159) gives "3.14"
// and number(12.6, 0) gives "13".
std::string number(double v, int decimals = 2) {
  if (std::isnan(v)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// Prints 98 dashes, which stays within the 100 columns the rows are laid out for.
void rule() { std::printf("%s\n", std::string(98, '-').c_str()); }

// Figure names are built as "<key> <way> <measure>", e.g. "maxima cached cpu ms", so the way
// strings below must match the names the phases deliver.
void drawRows(const Figures& f, const FlowerCase& flower) {
  const std::string k = flower.key;
  std::printf("%s, %s triangles\n", flower.title.c_str(), number(figureOr(f, k + " triangles"), 0).c_str());
  struct Row {
    const char* way;
    const char* label;
  };
  // Every way prints a row even when its figures are missing; it then shows dashes in each column.
  const Row rows[] = {
      {"plain", "(1) straightforward: every shape tessellated anew"},
      {"plain-own", "    its own work alone (no fills sent to GL)"},
      {"cached", "(2) ours: tessellation cache"},
      {"cached-own", "    its own work alone (no fills sent to GL)"},
      {"cached-changing", "    ours, outline new in every frame"},
      {"still", "    ours, still flower: frames in a row"},
      {"floor", "(3) floor: one prepared vertex buffer"},
      {"overhead", "    frame without the flower (texts, buttons)"},
  };
  for (const Row& r : rows) {
    const std::string p = k + " " + r.way;
    std::printf("  %-50s %9s %9s %9s %7s %7s\n", r.label, number(figureOr(f, p + " cpu ms"), 3).c_str(),
                number(figureOr(f, p + " submit ms"), 3).c_str(), number(figureOr(f, p + " frame ms"), 3).c_str(),
                number(figureOr(f, p + " faults"), 0).c_str(), number(figureOr(f, p + " frames"), 0).c_str());
  }
  // The share is a fraction scaled to percent here, so 0.25 prints as 25%.
  std::printf("  still flower: %s%% of its frames painted, %s pixels differing from ours painted\n",
              number(100 * figureOr(f, k + " still painted share"), 0).c_str(),
              number(figureOr(f, k + " still vs cached differing pixels"), 0).c_str());
  // Coverage is covered over painted pixels, the average number of times the triangles cover a
  // painted pixel. For example, 600000 covered over 200000 painted prints 3.0.
  std::printf("  pixels painted %s, covered by the triangles %s times over; differing from (1): ours %s,\n"
              "  floor vs ours %s (the floor has no text)\n",
              number(figureOr(f, k + " painted pixels"), 0).c_str(),
              number(figureOr(f, k + " covered pixels") / figureOr(f, k + " painted pixels"), 1).c_str(),
              number(figureOr(f, k + " cached vs plain differing pixels"), 0).c_str(),
              number(figureOr(f, k + " floor vs cached differing pixels"), 0).c_str());
}

// One row a paced run: its figures are filed under "<key> process cpu %" and so on.
template <std::size_t N>
void printPacedRows(const Figures& f, const std::pair<const char*, const char*> (&rows)[N]) {
  // Here the key is the whole prefix, unlike drawRows, which adds the flower's key. A key listed
  // in two tables, such as "paced empty", prints the same figures in both.
  for (const auto& [k, label] : rows) {
    const std::string p = k;
    std::printf("  %-40s %11s%% %11s%% %8s %8s %8sms\n", label,
                number(figureOr(f, p + " process cpu %"), 1).c_str(),
                number(figureOr(f, p + " main thread cpu %"), 1).c_str(), number(figureOr(f, p + " fps"), 1).c_str(),
                number(figureOr(f, p + " late frames"), 0).c_str(),
                number(figureOr(f, p + " median interval ms"), 2).c_str());
  }
}

// lowerIsBetter chooses the test: <= limit for ratios to a floor or baseline, >= limit for
// speed-ups and frame rates. NaN is tested first, since every comparison with it is false and a
// missing figure would otherwise read as MISSED.
void target(const char* what, double measured, double limit, bool lowerIsBetter, const char* unit) {
  const bool known = !std::isnan(measured);
  const bool met = known && (lowerIsBetter ? measured <= limit : measured >= limit);
  std::string verdict = !known ? "not measured" : met ? "met" : "MISSED";
  if (known && !met) {
    // For example, a speed-up of 4 against a target of 10 misses by 10 / 4 = 2.50, and a frame
    // ratio of 1.5 against 1.2 misses by 1.25.
    const double by = lowerIsBetter ? measured / limit : limit / measured;
    verdict += " (by a factor of " + number(by) + ")";
  }
  // The unit is padded to three characters, so rows with "x" and rows with no unit keep their
  // columns aligned.
  std::printf("  %-62s %8s%-3s target %s%s%-3s  %s\n", what, number(measured).c_str(), unit,
              lowerIsBetter ? "<= " : ">= ", number(limit).c_str(), unit, verdict.c_str());
}

}  // namespace

// Prints the table in a fixed order: the run's header, a block for each flower case, the cold
// start, the two paced tables, the frame sequence and the targets. It only reads f, so whatever
// subset of figures was delivered can be printed.
void printReport(const RunInfo& info, const Figures& f) {
  std::printf("\nOrvanta benchmark: window %d x %d, %d processors", info.width, info.height, info.processors);
  // An empty string leaves the thread count out of the header.
  if (!info.llvmpipeThreads.empty()) std::printf(", LP_NUM_THREADS=%s", info.llvmpipeThreads.c_str());
  std::printf("\n");
  rule();
  std::printf("Per frame, medians in ms                             %9s %9s %9s %7s %7s\n", "draw CPU", "submit",
              "finished", "faults", "frames");
  std::printf("  (draw CPU: main thread CPU of the frame's toolkit work, GL submission included; submit: its\n"
              "   wall time; finished: wall time until glFinish returned; faults: page faults of the process)\n");
  // One block per entry of flowerCases, keyed by FlowerCase::key, so a new case gets its block
  // here without other changes.
  for (const FlowerCase& flower : flowerCases()) {
    rule();
    drawRows(f, flower);
  }
  rule();
  std::printf("Cold start at the maxima: ours, its first %s frames after as many of the typical flower\n",
              number(figureOr(f, "maxima cold frames"), 0).c_str());
  // This row has no frames column; the count is shown in the heading above instead.
  std::printf("  %-50s %9s %9s %9s %7s\n", "(2) ours, before the allocator settled", number(figureOr(f, "maxima cold cpu ms"), 3).c_str(),
              number(figureOr(f, "maxima cold submit ms"), 3).c_str(),
              number(figureOr(f, "maxima cold frame ms"), 3).c_str(),
              number(figureOr(f, "maxima cold faults"), 0).c_str());
  rule();
  std::printf("Paced loop, 60 fps target, typical flower  %12s %12s %8s %8s %10s\n", "process CPU", "main thread",
              "fps", "late", "interval");
  // These keys are the K values the paced phases deliver, ordered from the least drawing work to
  // the most.
  const std::pair<const char*, const char*> paced[] = {
      {"paced empty", "empty frame (clear + swap)"},
      {"paced overhead", "the program's frame without the flower"},
      {"paced floor", "floor: the flower's triangles, prepared"},
      {"paced flower", "typical flower, the program's frame"},
  };
  printPacedRows(f, paced);
  std::printf("Paced loop, nothing or little changing       %12s %12s %8s %8s %10s\n", "process CPU", "main thread",
              "fps", "late", "interval");
  const std::pair<const char*, const char*> still[] = {
      {"paced nothing", "a window whose frames paint nothing"},
      {"paced empty", "empty frame (clear + swap)"},
      {"paced still hidden", "typical flower standing still"},
      {"paced still shown", "  the same, the panel shown"},
      {"paced scroll copied", "panel dragged over it, flower copied"},
      {"paced scroll painted", "panel dragged over it, flower painted"},
  };
  printPacedRows(f, still);
  std::printf("  (CPU in %% of one processor over the measured seconds, all threads of the process; late: frames\n"
              "   more than half a period behind their slot)\n");
  rule();
  std::printf("Frames one by one, in ms (update + display to glFinish)   first  max after   median  painted\n");
  const std::pair<const char*, const char*> stretches[] = {
      {"opening", "typical flower opening, 100 frames"},
      {"rest", "at rest after it, 60 frames"},
      {"panel settling", "the panel shown and settling, 200 frames"},
      {"drag", "the panel dragged over it, 60 frames"},
      {"drag painted", "  the same, the flower painted, not copied"},
      {"after drag", "let go, springing back, 200 frames"},
  };
  std::printf("  %-55s %8s\n", "start-up: window, renderer and the program's setup",
              number(figureOr(f, "sequence start-up ms"), 1).c_str());
  // Each stretch reads "sequence <key> first ms", "max ms", "median ms" and "painted". For
  // example, "drag painted" gives "sequence drag painted max ms", which the second no-hitch target
  // divides by.
  for (const auto& [k, label] : stretches) {
    const std::string p = std::string("sequence ") + k;
    std::printf("  %-55s %8s %8s %8s %8s\n", label, number(figureOr(f, p + " first ms"), 2).c_str(),
                number(figureOr(f, p + " max ms"), 2).c_str(), number(figureOr(f, p + " median ms"), 2).c_str(),
                number(figureOr(f, p + " painted"), 0).c_str());
  }
  rule();
  std::printf("Targets\n");
  // A speed-up divides the straightforward way by ours, so higher is better: 30 ms over 2.5 ms is
  // 12, which is met against 10.
  target("maxima: straightforward draw CPU / ours", figureOr(f, "maxima plain cpu ms") / figureOr(f, "maxima cached cpu ms"),
         10, false, "x");
  std::printf("  (the toolkit's own work alone, no fills sent: straightforward / ours %sx)\n",
              number(figureOr(f, "maxima plain-own cpu ms") / figureOr(f, "maxima cached-own cpu ms"), 1).c_str());
  target("maxima, still flower: straightforward draw CPU / ours in a row",
         figureOr(f, "maxima plain cpu ms") / figureOr(f, "maxima still cpu ms"), 10, false, "x");
  // Frame ratios divide by the floor's time, so lower is better, and 1.2 lets ours run 20% above
  // the floor. For example, 6.0 ms over 5.0 ms is exactly 1.2 and is met.
  target("maxima: whole frame / floor", figureOr(f, "maxima cached frame ms") / figureOr(f, "maxima floor frame ms"),
         1.2, true, "x");
  target("maxima, still flower: whole frame / floor",
         figureOr(f, "maxima still frame ms") / figureOr(f, "maxima floor frame ms"), 1.2, true, "x");
  target("typical: whole frame / floor", figureOr(f, "typical cached frame ms") / figureOr(f, "typical floor frame ms"),
         1.2, true, "x");
  // An absolute target with no unit. For example, 58.7 fps misses 59 by a factor of 1.01.
  target("typical, paced: frames per second", figureOr(f, "paced flower fps"), 59, false, "");
  // Both values are percent of one processor, so the ratio has no unit: 30% over 24% is 1.25,
  // which is met against 1.5.
  target("typical, paced: process CPU / empty frame's",
         figureOr(f, "paced flower process cpu %") / figureOr(f, "paced empty process cpu %"), 1.5, true, "x");
  // The opening's and the panel's first frames build the driver's shaders and upload the
  // fonts: they are the program's and the panel's start, shown apart above.
  target("no hitch, at rest: slowest frame / slowest opening frame",
         std::max(figureOr(f, "sequence rest first ms"), figureOr(f, "sequence rest max ms")) /
             figureOr(f, "sequence opening max ms"),
         1, true, "x");
  {
    // std::max keeps its first argument when a comparison involves NaN. So a missing first-frame
    // figure leaves worst NaN ("not measured"), while a missing max of a later stretch is simply
    // passed over.
    double worst = figureOr(f, "sequence drag first ms");
    for (const char* k : {"panel settling", "drag", "after drag"})
      worst = std::max(worst, figureOr(f, std::string("sequence ") + k + " max ms"));
    // A ratio of at most 1 means no stretch had a frame slower than the slowest frame of the
    // painted drag.
    target("no hitch, panel over it: slowest frame / slowest painted drag", worst / figureOr(f, "sequence drag painted max ms"),
           1, true, "x");
  }
  // Both still targets divide by "paced nothing", the window that paints nothing. For example, 10%
  // over 2.5% is 4, which is met against 5.
  target("still flower, panel hidden: process CPU / painting nothing",
         figureOr(f, "paced still hidden process cpu %") / figureOr(f, "paced nothing process cpu %"), 5, true, "x");
  target("still flower, panel shown: process CPU / painting nothing",
         figureOr(f, "paced still shown process cpu %") / figureOr(f, "paced nothing process cpu %"), 5, true, "x");
  // No verdict; this is printed with number's default two decimals as a comparison beside the CPU
  // targets.
  std::printf("  (for comparison, the floor's paced CPU / empty frame's: %sx)\n",
              number(figureOr(f, "paced floor process cpu %") / figureOr(f, "paced empty process cpu %")).c_str());
  rule();
}

}  // namespace bench
