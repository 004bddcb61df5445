// The real paced main loop (the toolkit's GLUT loop at its 60 frames a second target) with the
// typical flower; the same loop with an empty frame that only clears and swaps; and with the
// floor's frame (the typical flower's triangles from one prepared buffer); and with the
// program's frame without its flower (texts and buttons only). Each ends its own child process
// after delivering "K process cpu %", "K main thread cpu %", "K fps" and "K late frames",
// where K is "paced flower", "paced empty", "paced floor" or "paced overhead".
#pragma once

#include "pace_meter.h"

namespace bench {

[[noreturn]] void runPacedFlower(const PacedOptions& options, const Deliver& deliver);
[[noreturn]] void runPacedEmpty(const PacedOptions& options, const Deliver& deliver);
[[noreturn]] void runPacedFloor(const PacedOptions& options, const Deliver& deliver);
[[noreturn]] void runPacedOverhead(const PacedOptions& options, const Deliver& deliver);

}  // namespace bench
