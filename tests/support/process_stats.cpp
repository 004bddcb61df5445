/*
 * Reads Linux /proc files of one process to report its memory, age and processor time.
 * /proc/PID/stat is split after the last ')' because the command name may hold blanks, and
 * statField indexes it as the proc manual numbers it. Times arrive in clock ticks and are divided
 * by sysconf(_SC_CLK_TCK). Memory comes from the RssAnon line of status, or from smaps summed per
 * mapping name; residentChanges diffs two such maps into text. When a file cannot be read, as
 * after the process ends, results are nullopt or empty.
 */
#include "process_stats.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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
  // The last ')' is used, so a command name containing ')' cannot shift the fields.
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
  // Field 3 sits at index 0, so utime (field 14) is at index 11. Fields before 3 are refused.
  if (!fields || n < 3 || fields->size() < n - 2) return std::nullopt;
  return std::stod((*fields)[n - 3]);
}

std::optional<long> statusKiB(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return std::nullopt;
}
}  // namespace

std::optional<long> anonymousResidentKiB(pid_t pid) { return statusKiB(pid, "RssAnon:"); }

std::map<std::string, long> residentKiBByMapping(pid_t pid) {
  std::map<std::string, long> byName;
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
  std::string name;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    // Each Rss line adds to the mapping whose header came last.
    if (first == "Rss:") {
      long kib = 0;
      fields >> kib;
      byName[name] += kib;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      // A mapping's head: range, permissions, offset, device, inode, then the optional name.
      std::string perms, offset, device, inode, path;
      fields >> perms >> offset >> device >> inode;
      std::getline(fields >> std::ws, path);
      // Keeps the part after the last '/', so "/usr/lib/libc.so.6" gives "libc.so.6"; with no '/',
      // rfind returns npos and +1 keeps the whole name, as in "[heap]". Mappings sharing a base
      // name are summed together.
      name = path.empty() ? "[anon]" : path.substr(path.rfind('/') + 1);
    }
  }
  return byName;
}

std::string residentChanges(const std::map<std::string, long>& before, const std::map<std::string, long>& after,
                            long minKiB) {
  std::map<std::string, long> change;
  for (const auto& [name, kib] : after) change[name] += kib;
  // A name missing on one side counts as 0 there: 100 before and 250 after gives +150.
  for (const auto& [name, kib] : before) change[name] -= kib;
  std::vector<std::pair<std::string, long>> shown;
  for (const auto& c : change)
    if (std::labs(c.second) >= minKiB) shown.push_back(c);
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return std::labs(a.second) > std::labs(b.second); });
  std::ostringstream out;
  // Only gains get a '+'; losses print their own minus, as in "[heap] -2048 KiB".
  for (const auto& [name, kib] : shown) out << name << ' ' << (kib > 0 ? "+" : "") << kib << " KiB\n";
  return out.str();
}

std::optional<double> uptimeSeconds(pid_t pid) {
  const auto start = statField(pid, 22);  // clock ticks after boot
  std::ifstream in("/proc/uptime");
  double systemUp = 0;
  if (!start || !(in >> systemUp)) return std::nullopt;
  // With uptime 1000.5 s and a start of 90000 ticks at 100 ticks a second, the age is 1000.5 - 900
  // = 100.5 s.
  return systemUp - *start / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> cpuSeconds(pid_t pid) {
  // Fields 14 and 15 are user and system time in clock ticks.
  const auto user = statField(pid, 14), system = statField(pid, 15);
  if (!user || !system) return std::nullopt;
  return (*user + *system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace testing_support
