// Preloaded into the program by the exit tests. Its exit handler is registered before any of
// the program's own (the library starts before the program does), so it runs after all of them
// and after the program's static objects are destroyed, and says so on standard output. A
// process that ends any other way (_exit, a signal, a handler that never returns) says nothing.
#include <unistd.h>

#include <cstdlib>

namespace {
void reportEnd() {
  static const char line[] = "exit sequence ended\n";
  if (write(STDOUT_FILENO, line, sizeof line - 1) < 0) {
    // Nothing to tell it to: the test then finds no line.
  }
}

__attribute__((constructor)) void registerReport() { std::atexit(reportEnd); }
}  // namespace
