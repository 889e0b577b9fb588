/*
 * Sends standard error to /dev/null and catches SIGSEGV and SIGBUS while armed, with what undoes
 * both kept in one static guard. A fault jumps to startjump, so sigsetjmp must have filled it
 * before arming. Otherwise either disarmstart or the exit handler runs first and clears armed,
 * which makes the other do nothing.
 */
#include "terminal/startguard.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

sigjmp_buf startjump;

namespace {

struct Guard {
  bool armed = false;
  bool atexitdone = false;
  int savederr = -1;  // standard error while curses' own is sent nowhere
  char prefix[64] = {};  // what the program's messages begin with
  struct termios original {};
  struct sigaction segv {}, bus {};
} guard;

void faulted(int) { siglongjmp(startjump, 1); }

void puterr() {
  if (guard.savederr >= 0) {
    dup2(guard.savederr, STDERR_FILENO);
    close(guard.savederr);
    guard.savederr = -1;
  }
}

// Curses gave up and called exit: its message went nowhere; ours instead.
void exitedinside() {
  if (!guard.armed) return;
  guard.armed = false;
  puterr();
  tcsetattr(STDIN_FILENO, TCSANOW, &guard.original);
  const char* line = startfailure();
  if (write(STDERR_FILENO, guard.prefix, std::strlen(guard.prefix)) < 0 ||
      write(STDERR_FILENO, line, std::strlen(line)) < 0 || write(STDERR_FILENO, "\n", 1) < 0) {}
}

}  // namespace

const char* startfailure() { return "not enough memory"; }

void armstart(const struct termios& original, const std::string& prefix) {
  guard.original = original;
  std::snprintf(guard.prefix, sizeof guard.prefix, "%s", prefix.c_str());
  // An atexit registration cannot be withdrawn, so it is made once and checks armed when it runs.
  if (!guard.atexitdone) guard.atexitdone = std::atexit(exitedinside) == 0;
  struct sigaction sa {};
  sa.sa_handler = faulted;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_NODEFER;
  sigaction(SIGSEGV, &sa, &guard.segv);
  sigaction(SIGBUS, &sa, &guard.bus);
  // Buffered output goes out before descriptor 2 is redirected, so nothing already queued is lost
  // to /dev/null.
  std::fflush(nullptr);
  guard.savederr = dup(STDERR_FILENO);
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (guard.savederr >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
  guard.armed = true;
}

void disarmstart() {
  if (!guard.armed) return;
  guard.armed = false;
  puterr();
  sigaction(SIGSEGV, &guard.segv, nullptr);
  sigaction(SIGBUS, &guard.bus, nullptr);
}
