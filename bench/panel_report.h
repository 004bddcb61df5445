// The benchmark table's rows for the panel: one drag event's handling and the frames while
// "SIZE" is dragged at the maxima, each with its target. Missing figures print as "-".
#pragma once

#include "figures.h"

namespace bench {

void printPanelReport(const Figures& figures);

}  // namespace bench
