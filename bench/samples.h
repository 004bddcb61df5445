// A series of timings and the few statistics the table shows. The median is the headline:
// a software renderer shares the machine with everything else, and single frames can stall.
#pragma once

#include <vector>

namespace bench {

struct Summary {
  double median = 0, min = 0, mean = 0;
  int count = 0;
};

Summary summarize(std::vector<double> values);

}  // namespace bench
