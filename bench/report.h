// The benchmark's table: draw costs of the three ways for each flower, the paced loop against
// the empty frame, and each target with its measured ratio. Missing figures print as "-".
#pragma once

#include <string>

#include "figures.h"

namespace bench {

struct RunInfo {
  int processors = 0;
  std::string llvmpipeThreads;  // LP_NUM_THREADS when set
  int width = 1024, height = 768;
};

void printReport(const RunInfo& info, const Figures& figures);

}  // namespace bench
