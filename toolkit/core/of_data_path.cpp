/*
 * Resolves data paths against a root that defaults to the executable's folder plus "data/", looked
 * up through /proc/self/exe on first use.
 */
#include "of_data_path.h"

#include <unistd.h>

#include <climits>

namespace {
std::string executableFolder() {
  char buffer[PATH_MAX];
  // readlink does not terminate the buffer, so the length n bounds the string; on failure the root
  // becomes "./data/".
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return "./";
  std::string path(buffer, n);
  return path.substr(0, path.rfind('/') + 1);
}

std::string& root() {
  static std::string r = executableFolder() + "data/";
  return r;
}
}  // namespace

std::string ofToDataPath(const std::string& path, bool) {
  if (!path.empty() && path[0] == '/') return path;
  return root() + path;
}

void ofSetDataPathRoot(const std::string& newRoot) {
  root() = newRoot;
  if (!root().empty() && root().back() != '/') root() += '/';
}
