// The benchmark's entry point: runs the draw phase and the paced rounds, each in a child
// process of its own, then prints one table. Asserts nothing; it reports.
// Usage: orvanta_bench [--frames N] [--seconds S] [--rounds R] [--unsettled-allocator]
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "draw_phase.h"
#include "export_phase.h"
#include "export_report.h"
#include "paced_phase.h"
#include "panel_phases.h"
#include "panel_report.h"
#include "report.h"
#include "sequence_phase.h"
#include "still_phase.h"

namespace {

// One bundle of each phase's options; only the flags parse reads change it, and everything else
// keeps its default.
struct Options {
  bench::DrawPhaseOptions draw;
  bench::PacedOptions paced;
  bench::PanelPhaseOptions panel;
  int rounds = 2;  // the paced runs alternate, so a slow spell of the machine hits both
};

// Takes flags in order, each valued flag consuming the next argument; an unknown flag, or a valued
// flag at the end with no value after it, prints the usage and fails at once.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--frames" && hasValue) {
      // One value sets both the drawing and the panel timers' rounds, so those two phases time the
      // same number of frames.
      o.draw.timer.rounds = o.panel.timer.rounds = std::atoi(argv[++i]);
    } else if (a == "--seconds" && hasValue) {
      o.paced.seconds = std::atof(argv[++i]);
    } else if (a == "--rounds" && hasValue) {
      o.rounds = std::atoi(argv[++i]);
    } else if (a == "--unsettled-allocator") {
      o.draw.settleAllocator = false;
    } else {
      std::fprintf(stderr, "usage: %s [--frames N] [--seconds S] [--rounds R] [--unsettled-allocator]\n", argv[0]);
      return false;
    }
  }
  // Values that atoi or atof cannot read come back as 0 and are refused here, like negative ones,
  // so every phase gets at least one frame, round and second.
  return o.draw.timer.rounds > 0 && o.paced.seconds > 0 && o.rounds > 0;
}

// A failed phase is reported but its figures are still merged, so whatever the child delivered
// before it died still reaches the table.
void merge(bench::Figures& into, const bench::PhaseResult& r, const char* phase) {
  if (!r.ok) std::fprintf(stderr, "bench: the %s phase failed: %s\n", phase, r.failure.c_str());
  into.insert(r.figures.begin(), r.figures.end());
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  // Exit status 2 for bad arguments and for a missing display, 0 otherwise, even when phases
  // failed.
  if (!parse(argc, argv, o)) return 2;
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench: no DISPLAY; run it through bench/run.sh (a private Xvfb)\n");
    return 2;
  }
  // Line buffered, so each progress line shows at once when stdout is a pipe or file rather than
  // waiting for the buffer to fill.
  setvbuf(stdout, nullptr, _IOLBF, 0);

  bench::Figures figures;
  std::printf("Drawing phase: %d frames per way, the ways taking turns frame by frame...\n", o.draw.timer.rounds);
  merge(figures, bench::runPhase([&](const bench::Deliver& d) { bench::runDrawPhase(o.draw, d); }), "drawing");

  std::printf("The panel: drag motions over \"SIZE\", then frames while it is dragged at the maxima...\n");
  merge(figures, bench::runPhase([&](const bench::Deliver& d) { bench::runGuiEventPhase(o.panel, d); }), "drag event");
  merge(figures, bench::runPhase([&](const bench::Deliver& d) { bench::runDragPhase(o.panel, d); }), "drag frame");

  std::printf("Frame sequence: the flower opening, at rest, the panel shown, dragged and let go...\n");
  merge(figures, bench::runPhase([&](const bench::Deliver& d) { bench::runFrameSequence(d); }), "sequence");

  std::printf("Export phase: the maxima flower's PDF beside its screen frame...\n");
  bench::ExportPhaseOptions exportOptions;
  // The export phase writes a PDF every frame, so its rounds are capped at 20 whatever --frames
  // asks.
  exportOptions.timer.rounds = std::min(o.draw.timer.rounds, 20);
  merge(figures, bench::runPhase([&](const bench::Deliver& d) { bench::runExportPhase(exportOptions, d); }), "export");

  // Sums over the rounds, divided at the end.
  bench::Figures paced;
  // Counts the paced runs that ended cleanly, over all rounds.
  int delivered = 0;
  std::size_t runsPerRound = 0;
  for (int round = 0; round < o.rounds; ++round) {
    std::printf("Paced loop, round %d of %d: empty frame, texts and buttons, floor, typical flower, still flower, "
                "%.0f s each...\n", round + 1,
                o.rounds, o.paced.seconds);
    // Rebuilt each round so that the rounds alternate, each way running once per round in the same
    // order.
    std::vector<std::function<void(const bench::Deliver&)>> runs;
    for (auto run : {&bench::runPacedEmpty, &bench::runPacedOverhead, &bench::runPacedFloor, &bench::runPacedFlower})
      runs.push_back([&o, run](const bench::Deliver& d) { run(o.paced, d); });
    for (const std::string& name : bench::stillRunNames())
      runs.push_back([&o, name](const bench::Deliver& d) { bench::runPacedStill(name, o.paced, d); });
    for (const auto& run : runs) {
      const auto r = bench::runPhase(run);
      if (!r.ok) std::fprintf(stderr, "bench: a paced run failed: %s\n", r.failure.c_str());
      // Sums each figure over the rounds; a run that failed adds whatever it delivered.
      for (const auto& [name, value] : r.figures) paced[name] += value;
      delivered += r.ok ? 1 : 0;
    }
    runsPerRound = runs.size();
  }
  // The paced averages enter the table only if every run of every round succeeded: with 5 runs per
  // round and 2 rounds, delivered must reach 10, else no paced figure is shown.
  if (delivered == static_cast<int>(runsPerRound) * o.rounds)
    for (auto& [name, value] : paced) figures[name] = value / o.rounds;

  bench::RunInfo info;
  // Online processors and the llvmpipe thread setting, if the environment sets it, are printed
  // with the results.
  info.processors = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  if (const char* t = std::getenv("LP_NUM_THREADS")) info.llvmpipeThreads = t;
  bench::printReport(info, figures);
  bench::printPanelReport(figures);
  bench::printExportReport(figures);
  return 0;
}
