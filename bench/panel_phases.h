// What the panel costs while a person drags one of its sliders: (a) the handling of one drag
// motion over "SIZE" (the canvases, the slider, eventGui and its write-back), as main-thread
// CPU per event, without a window; (b) frames of the flower at the panel's maxima while
// "SIZE" is dragged between frames, so every frame's outline differs, beside the floor
// painting one such frame's triangles from a prepared buffer.
#pragma once

#include "child_process.h"
#include "frame_timer.h"

namespace bench {

struct PanelPhaseOptions {
  int width = 1024, height = 768;
  int eventBatches = 60;     // medians over batches ...
  int eventsPerBatch = 500;  // ... of this many drag motions
  TimerOptions timer;
};

// Delivers "gui drag event us" (one whole motion's handling), "gui eventGui us" (eventGui and
// its write-back alone), "gui drag events" (how many were timed).
void runGuiEventPhase(const PanelPhaseOptions& options, const Deliver& deliver);

// Delivers "drag K cpu ms", "drag K frame ms", "drag K frames" for K "dragged" and "floor",
// and "drag triangles".
void runDragPhase(const PanelPhaseOptions& options, const Deliver& deliver);

}  // namespace bench
