// The export of the panel's maxima flower (2000 shapes): the time to write its PDF and the
// file's size beside one screen frame of the same flower, in one run and one GL context; and
// whether the stamen heads and the pistil come out round in the file at more than one size.
#pragma once

#include "child_process.h"
#include "frame_timer.h"

namespace bench {

struct ExportPhaseOptions {
  int width = 1024, height = 768;
  TimerOptions timer;
};

// Delivers "export W submit ms", "export W frame ms", "export W cpu ms" for the ways W
// ("screen": the program's frame painted; "export": the frame that writes the PDF; "pdf": the
// flower's PDF alone, no window), the file's "export pdf bytes" and "export pdf images", and for
// the pistil and a stamen head at 72 and 288 dpi "export S D radius expected|mean|min|max".
void runExportPhase(const ExportPhaseOptions& options, const Deliver& deliver);

}  // namespace bench
