#include "process_stats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

namespace {
// The fields of /proc/PID/stat after the command name (which may hold blanks): field 3 first.
std::optional<std::vector<std::string>> statFields(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const auto close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream rest(line.substr(close + 1));
  std::vector<std::string> fields;
  for (std::string f; rest >> f;) fields.push_back(f);
  return fields;
}

// Field n of /proc/PID/stat as man 5 proc counts them (1-based, the pid being 1).
std::optional<double> statField(pid_t pid, std::size_t n) {
  const auto fields = statFields(pid);
  if (!fields || n < 3 || fields->size() < n - 2) return std::nullopt;
  return std::stod((*fields)[n - 3]);
}
}  // namespace

std::optional<long> residentKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return std::nullopt;
}

std::optional<double> uptimeSeconds(pid_t pid) {
  const auto start = statField(pid, 22);  // clock ticks after boot
  std::ifstream in("/proc/uptime");
  double systemUp = 0;
  if (!start || !(in >> systemUp)) return std::nullopt;
  return systemUp - *start / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> cpuSeconds(pid_t pid) {
  const auto user = statField(pid, 14), system = statField(pid, 15);
  if (!user || !system) return std::nullopt;
  return (*user + *system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace testing_support
