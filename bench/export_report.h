// The export's part of the benchmark's table: the PDF's writing time beside a screen frame, the
// file's size and images, and the roundness of the stamen heads and the pistil in the file.
#pragma once

#include "figures.h"

namespace bench {

void printExportReport(const Figures& figures);

}  // namespace bench
