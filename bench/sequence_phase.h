// The frames a person meets, timed one by one in the program's own order: the typical flower
// opening from bloom 0, the frames after it came to rest, the panel shown and settling, then
// dragged over the still flower (its picture copied, then painted in full) and let go. A hitch shows as a frame far above the painted
// frames. Delivers, for each stretch S ("opening", "rest", "panel settling", "drag",
// "drag painted", "after drag"), "sequence S first ms", "sequence S max ms" (of the frames after the first),
// "sequence S median ms" and "sequence S painted" (the frames painted); and
// "sequence start-up ms".
#pragma once

#include "child_process.h"

namespace bench {

void runFrameSequence(const Deliver& deliver);

}  // namespace bench
