// Thread CPU from CLOCK_THREAD_CPUTIME_ID, process CPU from getrusage (user + system of all
// threads), wall from CLOCK_MONOTONIC.
#include "clocks.h"

#include <sys/resource.h>
#include <time.h>

namespace bench {

namespace {
double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }
}  // namespace

double threadCpuSeconds() { return seconds(CLOCK_THREAD_CPUTIME_ID); }

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds() { return seconds(CLOCK_MONOTONIC); }

long processPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace bench
