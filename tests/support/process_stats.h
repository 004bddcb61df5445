// What the kernel tells of a running process, for the end-to-end tests: its resident memory,
// how long it has run and how much processor time it has used. Reads Linux's /proc; nothing
// when the process is gone.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>

namespace testing_support {

// RssAnon of /proc/PID/status, in KiB: the resident memory the process holds of its own (heap,
// stacks, the GL driver's buffers), without library pages read in on their first use and
// without the window's pixels shared with the X server (sized by the largest the window was).
std::optional<long> anonymousResidentKiB(pid_t pid);
// Resident KiB of /proc/PID/smaps by what is mapped: a file's base name, or the kernel's name
// ("[heap]", "[stack]"), anonymous mappings as "[anon]": where a growth lies.
std::map<std::string, long> residentKiBByMapping(pid_t pid);
// The mappings whose resident memory changed by at least minKiB from before to after, largest
// change first, as "name +N KiB" lines.
std::string residentChanges(const std::map<std::string, long>& before, const std::map<std::string, long>& after,
                            long minKiB);
// Wall-clock seconds since the process started (the kernel's start time against its uptime),
// whoever measures: a test that starts late still asks about the same moment of the program.
std::optional<double> uptimeSeconds(pid_t pid);
// User and system time of all its threads, in seconds.
std::optional<double> cpuSeconds(pid_t pid);

}  // namespace testing_support
