// Clocks the benchmark reads: the calling thread's CPU time, the whole process's CPU time
// (every thread, so the GL driver's fill workers count too) and a monotonic wall clock.
// All in seconds as doubles; only differences between two readings mean anything. Also the
// process's page faults so far, which show when memory is handed back and taken again.
#pragma once

namespace bench {

double threadCpuSeconds();
double processCpuSeconds();
double wallSeconds();
long processPageFaults();

}  // namespace bench
