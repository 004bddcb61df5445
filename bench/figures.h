// Named measurements that a benchmark phase hands back to the parent process, and their
// one-line-per-figure text form ("name value") that travels through a pipe.
// Names are free text without newlines; values are doubles (milliseconds, ratios, counts).
#pragma once

#include <map>
#include <string>

namespace bench {

using Figures = std::map<std::string, double>;

std::string serialize(const Figures& figures);
Figures parseFigures(const std::string& text);
// The figure or a NaN when the phase did not deliver it (it failed or was skipped).
double figureOr(const Figures& figures, const std::string& name);

}  // namespace bench
