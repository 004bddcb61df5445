// The program as a child process (fork + exec, console to temporary files, waitpid so no
// zombie stays), and the X tools as short-lived child processes whose output we read.
#include "screen.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

// Builds the null-terminated argv that execv and execvp expect. The pointers alias the strings in
// args, so args must stay alive until the exec call. Both callers meet this because they use the
// vector straight away in the child.
std::vector<char*> argvOf(const std::vector<std::string>& args) {
  std::vector<char*> v;
  for (const auto& a : args) v.push_back(const_cast<char*>(a.c_str()));
  v.push_back(nullptr);
  return v;
}

// Makes an empty, uniquely named file under /tmp through mkstemp and returns its path. The
// descriptor is closed at once because the child later reopens the file by path with O_WRONLY |
// O_TRUNC. Callers remove the file themselves.
std::string temporaryFile(const char* stem) {
  std::string path = std::string("/tmp/") + stem + "-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd >= 0) close(fd);
  return path;
}

// Returns the whole file as bytes. A file that cannot be opened streams nothing, so the result is
// an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Decodes a waitpid status. A normal exit fills exited and code. A death by signal leaves exited
// false and sets signal. Anything else keeps the defaults, which describe() reports as "still
// running".
ExitStatus statusOf(int raw) {
  ExitStatus s;
  if (WIFEXITED(raw)) {
    s.exited = true;
    s.code = WEXITSTATUS(raw);
  } else if (WIFSIGNALED(raw)) {
    s.signal = WTERMSIG(raw);
  }
  return s;
}

// Reads the next whitespace-separated PPM header token, skipping # comments.
bool headerToken(const std::string& data, std::size_t& pos, std::string& token) {
  token.clear();
  while (pos < data.size()) {
    const char c = data[pos];
    if (c == '#') {
      while (pos < data.size() && data[pos] != '\n') ++pos;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++pos;
    } else {
      break;
    }
  }
  while (pos < data.size() && !std::isspace(static_cast<unsigned char>(data[pos]))) token += data[pos++];
  return !token.empty();
}

// The geometry of a window from xwininfo: absolute position of its inside, and its size.
bool windowGeometry(const std::string& id, WindowGeometry& g, bool& viewable) {
  const CommandResult r = runCommand({"xwininfo", "-id", id});
  // A nonzero xwininfo status, such as an unknown or vanished id, fails the whole lookup.
  if (r.status != 0) return false;
  // Reads the integer that follows a label in xwininfo's text, using the first occurrence of that
  // label. atoi skips the spaces after the colon.
  auto field = [&](const char* name, int& value) {
    const auto at = r.output.find(name);
    if (at == std::string::npos) return false;
    value = std::atoi(r.output.c_str() + at + std::strlen(name));
    return true;
  };
  g.id = id;
  // Only the map state line decides viewable. The geometry is read either way.
  viewable = r.output.find("Map State: IsViewable") != std::string::npos;
  // True only when all four labels are found. The && chain stops at the first missing label and
  // leaves the later fields untouched.
  return field("Absolute upper-left X:", g.x) && field("Absolute upper-left Y:", g.y) && field("Width:", g.width) &&
         field("Height:", g.height);
}

// Ids of the root window's children, from xwininfo's tree listing.
std::vector<std::string> topLevelWindows() {
  std::vector<std::string> ids;
  const CommandResult r = runCommand({"xwininfo", "-root", "-children"});
  std::istringstream in(r.output);
  std::string line;
  while (std::getline(in, line)) {
    const auto start = line.find_first_not_of(' ');
    // Tree lines are indented and start with the hex id, so "   0x200001 \"x\": ..." gives
    // "0x200001". Header and count lines do not start with 0x and are skipped. A failed command
    // gives empty output and an empty list.
    if (start == std::string::npos || line.compare(start, 2, "0x") != 0) continue;
    ids.push_back(line.substr(start, line.find(' ', start) - start));
  }
  return ids;
}

}  // namespace

Rgb Image::at(int x, int y) const {
  // Pixels take three bytes each, rows top-down. In a 1024-wide image, (2, 1) starts at
  // (1*1024+2)*3 = 3078. There is no bounds check here, so callers test contains() first.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

bool Image::parsePpm(const std::string& data, Image& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::size_t pos = 0;
  std::string magic, w, h, maxval;
  if (!headerToken(data, pos, magic) || magic != "P6") return fail("not a binary PPM (P6)");
  if (!headerToken(data, pos, w) || !headerToken(data, pos, h) || !headerToken(data, pos, maxval))
    return fail("PPM header cut short");
  // Only maxval 255 means one byte per channel, which the byte count and copy below rely on.
  if (maxval != "255") return fail("PPM maxval " + maxval + ", expected 255");
  out.width = std::atoi(w.c_str());
  out.height = std::atoi(h.c_str());
  ++pos;  // the single whitespace after maxval
  // For example, 1024 x 768 needs 2,359,296 bytes after the header. Any bytes past that are
  // ignored.
  const std::size_t bytes = static_cast<std::size_t>(out.width) * out.height * 3;
  // A non-numeric width or height makes atoi return 0 and also fails here. out.width and
  // out.height are already written when this fails.
  if (out.width <= 0 || out.height <= 0 || data.size() < pos + bytes) return fail("PPM pixel data cut short");
  out.rgb.assign(data.begin() + static_cast<std::ptrdiff_t>(pos),
                 data.begin() + static_cast<std::ptrdiff_t>(pos + bytes));
  return true;
}

bool Image::writePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  // Writes the same P6, maxval 255 layout that parsePpm reads, so a saved shot parses back.
  out << "P6\n" << width << " " << height << "\n255\n";
  out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  return static_cast<bool>(out);
}

bool WindowShot::contains(int x, int y) const {
  // A window point counts only when it lies within the window's size and its shifted screen point
  // lies on the captured screen. With origin (-1, -1), window (0, 0) maps to screen (-1, -1) and
  // is outside.
  return x >= 0 && y >= 0 && x < width && y < height && screen.contains(x + originX, y + originY);
}

Rgb WindowShot::at(int x, int y) const { return screen.at(x + originX, y + originY); }

CommandResult runCommand(const std::vector<std::string>& args) {
  CommandResult result;
  int fds[2];
  // An empty argv or a failed pipe returns status -1 with no output, before any temporary file
  // exists.
  if (args.empty() || pipe(fds) != 0) return result;
  // Standard error goes to a file rather than a second pipe. The parent then drains only stdout
  // and cannot stall on a full stderr pipe.
  const std::string errorPath = temporaryFile("orvanta-command-err");
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    std::remove(errorPath.c_str());
    return result;
  }
  if (pid == 0) {
    // In the child, stdout goes into the pipe and stderr into the file. Both pipe ends are then
    // closed, leaving the exec'd program's stdout as the only writer.
    dup2(fds[1], STDOUT_FILENO);
    const int err = open(errorPath.c_str(), O_WRONLY | O_TRUNC);
    if (err >= 0) dup2(err, STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    auto argv = argvOf(args);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails, for example when the command is not on PATH. 127 is then the
    // status the parent reads.
    _exit(127);
  }
  // The parent must close its write end, or read would never see end-of-file.
  close(fds[1]);
  char buffer[65536];
  for (;;) {
    // Reads until end-of-file or a real error, retrying on EINTR. Draining everything before
    // waitpid matters: a child writing more than the pipe holds would otherwise block forever.
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int raw = 0;
  // Retries on EINTR so the child is always reaped.
  while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // The stderr file is read only after the child has ended, so its contents are complete.
  result.error = readFile(errorPath);
  std::remove(errorPath.c_str());
  return result;
}

void runInput(const std::vector<std::string>& args) {
  const CommandResult r = runCommand(args);
  if (r.status == 0) return;
  std::string line;
  // Joins the arguments with single spaces, e.g. "xdotool key space".
  for (const auto& a : args) line += (line.empty() ? "" : " ") + a;
  // For example: "input command failed (xdotool key space): status 1: ..." followed by stderr. A
  // negative status, from a signal or a pipe or fork failure, reads "did not exit".
  throw InputFailure("input command failed (" + line + "): " +
                     (r.status < 0 ? std::string("did not exit") : "status " + std::to_string(r.status)) +
                     (r.error.empty() ? std::string() : ": " + r.error));
}

std::string ExitStatus::describe() const {
  if (exited) return "exit status " + std::to_string(code);
  // signal stays 0 unless the process died by one. strsignal supplies the system's name for it.
  if (signal) return std::string("killed by signal ") + strsignal(signal);
  return "still running";
}

Program::Program(const std::string& path, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment)
    : outPath_(temporaryFile("orvanta-out")), errPath_(temporaryFile("orvanta-err")) {
  std::vector<std::string> all{path};
  all.insert(all.end(), args.begin(), args.end());
  std::fflush(stdout);
  std::fflush(stderr);
  pid_ = fork();
  if (pid_ == 0) {
    // In the child, the console is redirected to the files. If an open fails, that stream stays
    // inherited from the test.
    const int out = open(outPath_.c_str(), O_WRONLY | O_TRUNC);
    const int err = open(errPath_.c_str(), O_WRONLY | O_TRUNC);
    if (out >= 0) dup2(out, STDOUT_FILENO);
    if (err >= 0) dup2(err, STDERR_FILENO);
    // putenv keeps the pointer it is given. The strings stay valid in the child until exec
    // replaces its memory.
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    auto argv = argvOf(all);
    execv(argv[0], argv.data());
    // Reached only when execv fails. waitForExit then reports exit status 127.
    _exit(127);
  }
}

Program::~Program() {
  // A child already reaped by waitForExit, which sets exit_, is left alone. Otherwise it is killed
  // and waited for so that no zombie stays. When pid_ is 0 or below there is nothing to end.
  if (pid_ > 0 && !exit_) {
    kill(pid_, SIGKILL);
    int raw = 0;
    while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
  }
  std::remove(outPath_.c_str());
  std::remove(errPath_.c_str());
}

bool Program::waitForWindow(double timeoutSeconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // Stops early when the program ends, so a crash at start returns false without waiting out the
  // timeout.
  while (Clock::now() < deadline && running()) {
    // Takes the first viewable child of the root in xwininfo's order. One program per X server is
    // what makes that window the program's own.
    for (const std::string& id : topLevelWindows()) {
      WindowGeometry g;
      bool viewable = false;
      if (windowGeometry(id, g, viewable) && viewable) {
        // screenshot and the xdotool calls use this stored geometry. It is not refreshed if the
        // window later moves or resizes.
        window_ = g;
        return true;
      }
    }
    pause(0.05);
  }
  return false;
}

std::optional<ExitStatus> Program::waitForExit(double timeoutSeconds) {
  // Once the child is reaped, its status is cached, because waitpid cannot report a reaped child
  // again.
  if (exit_) return exit_;
  if (pid_ <= 0) return std::nullopt;
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
  for (;;) {
    int raw = 0;
    // WNOHANG returns 0 while the child still runs, so the loop polls every 20 ms until the
    // deadline.
    const pid_t r = waitpid(pid_, &raw, WNOHANG);
    if (r == pid_) {
      exit_ = statusOf(raw);
      return exit_;
    }
    // A real error such as ECHILD ends the wait with nothing. EINTR just polls again.
    if (r < 0 && errno != EINTR) return std::nullopt;
    // With a timeout of 0, as running() uses, this is a single check with no sleep.
    if (Clock::now() >= deadline) return std::nullopt;
    pause(0.02);
  }
}

// Also reaps an ended child, which records exit_ as a side effect.
bool Program::running() { return pid_ > 0 && !waitForExit(0); }

std::string Program::standardOutput() const { return readFile(outPath_); }
std::string Program::standardError() const { return readFile(errPath_); }

bool Program::screenshot(WindowShot& shot, std::string* error) const {
  // Captures the whole root window as an 8-bit binary PPM on import's stdout.
  const CommandResult r = runCommand({"import", "-window", "root", "-depth", "8", "ppm:-"});
  if (r.status != 0) {
    if (error) *error = "import failed with status " + std::to_string(r.status);
    return false;
  }
  if (!Image::parsePpm(r.output, shot.screen, error)) return false;
  // The window geometry from waitForWindow becomes the shot's origin and size. Before a window is
  // found, these are all zero, so contains() is false everywhere.
  shot.originX = window_.x;
  shot.originY = window_.y;
  shot.width = window_.width;
  shot.height = window_.height;
  return true;
}

void Program::moveMouse(int x, int y) const {
  // --window makes x and y relative to the window rather than the screen.
  runInput({"xdotool", "mousemove", "--window", window_.id, std::to_string(x), std::to_string(y)});
}

// Acts wherever the pointer already is. The release counterpart below works the same way.
void Program::pressButton(int button) const { runInput({"xdotool", "mousedown", std::to_string(button)}); }

void Program::releaseButton(int button) const { runInput({"xdotool", "mouseup", std::to_string(button)}); }

void Program::key(const std::string& keysym) const { runInput({"xdotool", "key", keysym}); }

void Program::destroyWindow() const { runInput({"xdotool", "windowclose", window_.id}); }

void Program::killConnection() const { runInput({"xdotool", "windowkill", window_.id}); }

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

bool waitUntil(const std::function<bool()>& done, double timeoutSeconds, double every) {
  // done is asked before the clock is checked, so a condition already true succeeds even with
  // timeout 0. There is also one last ask after the final pause. For example, with 0.1 s every
  // 0.05 s, it asks at about 0, 0.05 and 0.1.
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    pause(every);
  }
}

}  // namespace testing_support
