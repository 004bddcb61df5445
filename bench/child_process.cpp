// fork + pipe + waitpid. The child leaves with _exit so that nothing of the parent's (or the
// toolkit's) exit handlers runs twice or on a half torn-down window system.
#include "child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace bench {

namespace {
// The pipe's write end in the child, at file scope so the capture-less deliver lambda and
// finishChild can reach it; it stays -1 in the parent.
int writeEnd = -1;

// Keeps writing until all the text is out, since a pipe write can take part of it; it retries on
// EINTR and gives up silently on any other error.
void writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}
}  // namespace

// Flushes stdio by hand because _exit skips it, so the child's printed lines are not lost.
void finishChild() {
  std::fflush(stdout);
  std::fflush(stderr);
  if (writeEnd >= 0) close(writeEnd);
  _exit(0);
}

PhaseResult runPhase(const std::function<void(const Deliver&)>& phase) {
  PhaseResult result;
  int fds[2];
  if (pipe(fds) != 0) {
    result.failure = std::string("pipe: ") + std::strerror(errno);
    return result;
  }
  // Flushed before fork, or text still buffered here would be printed twice, once by each process.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid < 0) {
    result.failure = std::string("fork: ") + std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  if (pid == 0) {
    close(fds[0]);
    writeEnd = fds[1];
    phase([](const Figures& f) { writeAll(writeEnd, serialize(f)); });
    // A phase that returns normally ends the child here as well, the same way a phase that ends
    // itself does.
    finishChild();
  }

  // The parent must drop its copy of the write end, or read would never see end of file and the
  // loop would block forever.
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Parsed whatever the exit status, so a child that delivered and then crashed still yields its
  // figures.
  result.figures = parseFigures(text);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    result.ok = true;
  } else if (WIFSIGNALED(status)) {
    result.failure = std::string("killed by signal ") + strsignal(WTERMSIG(status));
  } else {
    result.failure = "exit status " + std::to_string(WEXITSTATUS(status));
  }
  return result;
}

}  // namespace bench
