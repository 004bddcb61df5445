// The paced main loop while nothing or little changes: the typical flower standing still with
// the panel hidden and shown, the panel dragged up and down over the still flower (its picture
// copied, and painted), and the floor of all of it, a window whose frames paint nothing.
// Each runs the toolkit's real GLUT loop in its own child, which ends itself after
// delivering the PaceMeter figures under "paced K", K one of the names below.
#pragma once

#include <string>
#include <vector>

#include "pace_meter.h"

namespace bench {

// "still hidden", "still shown", "scroll copied", "scroll painted", "nothing"
const std::vector<std::string>& stillRunNames();
[[noreturn]] void runPacedStill(const std::string& name, const PacedOptions& options, const Deliver& deliver);

}  // namespace bench
