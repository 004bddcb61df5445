// What the kernel tells of a running process, for the end-to-end tests: its resident memory,
// how long it has run and how much processor time it has used. Reads Linux's /proc; nothing
// when the process is gone.
#pragma once

#include <sys/types.h>

#include <optional>

namespace testing_support {

// VmRSS of /proc/PID/status, in KiB.
std::optional<long> residentKiB(pid_t pid);
// Wall-clock seconds since the process started (the kernel's start time against its uptime),
// whoever measures: a test that starts late still asks about the same moment of the program.
std::optional<double> uptimeSeconds(pid_t pid);
// User and system time of all its threads, in seconds.
std::optional<double> cpuSeconds(pid_t pid);

}  // namespace testing_support
