// The per-frame cost of drawing each benchmark flower, three ways side by side in one GL
// context: the toolkit tessellating every shape anew, the toolkit with its tessellation cache,
// and the floor (the same frame's triangles from one prepared vertex buffer).
#pragma once

#include "child_process.h"
#include "frame_timer.h"

namespace bench {

struct DrawPhaseOptions {
  int width = 1024, height = 768;
  TimerOptions timer;
  // Frames of our way at the maxima after as many of the typical flower, straight after
  // start-up: what the program meets when the panel is pushed to the maxima.
  int coldFrames = 30;
  // After the cold frames, stop the C library's allocator from handing memory back to the
  // kernel at every frame (see bench/README.md), so that the ways are compared settled.
  bool settleAllocator = true;
};

// Opens the toolkit's window, builds the real application, and delivers for each flower key K
// and way W ("plain", "cached", their "-own" forms that send no fills to GL, "cached-changing",
// "floor", "overhead") the figures "K W cpu ms", "K W submit ms", "K W frame ms", "K W faults"
// (medians per frame) and "K W frames"; "maxima cold ..." for the cold frames; and counts.
void runDrawPhase(const DrawPhaseOptions& options, const Deliver& deliver);

}  // namespace bench
