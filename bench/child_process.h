// Runs one benchmark phase in a child process of its own, so every phase gets a fresh toolkit,
// window and GL context, and a phase that never returns (the real main loop) can be ended
// from inside. The child sends its figures back through a pipe.
#pragma once

#include <functional>
#include <string>

#include "figures.h"

namespace bench {

// Where a phase delivers its figures; it may call it more than once (figures are merged).
using Deliver = std::function<void(const Figures&)>;
// Call of a phase that ends the child itself (the paced loop): after delivering, the phase
// calls finishChild(), which leaves the process at once without the exit handlers.
[[noreturn]] void finishChild();

struct PhaseResult {
  Figures figures;
  bool ok = false;
  std::string failure;  // how the child ended when it did not end cleanly
};

// Forks, runs phase(deliver) in the child and waits for it.
PhaseResult runPhase(const std::function<void(const Deliver&)>& phase);

}  // namespace bench
