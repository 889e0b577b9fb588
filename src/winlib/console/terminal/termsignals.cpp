/*
 * Signal handlers here only set flags in the shared tsig and write a byte to a pipe, so a poll on
 * wakefd() returns and ordinary code can act on the flags. drainwake() then empties the pipe for
 * the next wait. A crash, or a second stop request, instead restores the terminal at once from
 * bytes and modes that setemergencyrestore() stored beforehand. The pipe is opened before the
 * handlers are hooked and closed after they are unhooked.
 */
#include "winlib/console/terminal/termsignals.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

TermSignals tsig;

namespace {

constexpr int kNotes[] = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr int kStops[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS};

void wakeup() {
  // The interrupted code may be about to test errno, so the write must not change it.
  int saved = errno;
  if (tsig.wake[1] >= 0) {
    char c = 1;
    if (write(tsig.wake[1], &c, 1) < 0) { /* pipe full: a wake is pending anyway */ }
  }
  errno = saved;
}

void emergencyrestore() {
  if (tsig.restorelen && write(STDOUT_FILENO, tsig.restorebytes, tsig.restorelen) < 0) {
    // nothing more can be done for a terminal that is gone
  }
  if (tsig.haveoriginal) tcsetattr(STDIN_FILENO, TCSAFLUSH, &tsig.original);
}

void onnote(int sig) {
  if (sig == SIGWINCH) tsig.resized = 1;
  if (sig == SIGTSTP) tsig.suspend = 1;
  if (sig == SIGCONT) tsig.resumed = 1;
  wakeup();
}

void onstop(int sig) {
  if (tsig.terminate) {  // asked twice: the program is not getting to it
    emergencyrestore();
    // _exit skips exit handlers and stdio flushing, which are unsafe inside a signal handler;
    // SIGTERM (15) gives status 143.
    _exit(128 + sig);
  }
  tsig.terminate = sig;
  wakeup();
}

void oncrash(int sig) {
  emergencyrestore();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered with the default action once this handler returns
}

void catchsignal(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(sig, &sa, nullptr);
}

}  // namespace

void installsignals() {
  if (tsig.installed) return;
  if (pipe(tsig.wake) == 0) {
    for (int fd : tsig.wake) {
      // Non-blocking at both ends: a full pipe cannot hang a handler, and drainwake() stops once
      // the pipe is empty.
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  } else {
    tsig.wake[0] = tsig.wake[1] = -1;
  }
  for (int s : kNotes) catchsignal(s, onnote, SA_RESTART);
  for (int s : kStops) {
    // A signal ignored from the start (nohup, a background job) stays ignored.
    struct sigaction old {};
    if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    catchsignal(s, onstop, SA_RESTART);
  }
  for (int s : kCrashes) catchsignal(s, oncrash, SA_RESTART);
  tsig.installed = true;
}

void removesignals() {
  if (!tsig.installed) return;
  for (int s : kNotes) signal(s, SIG_DFL);
  for (int s : kStops) {
    struct sigaction old {};
    // Only signals hooked here are reset, so one ignored from the start stays ignored.
    if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == onstop) signal(s, SIG_DFL);
  }
  for (int s : kCrashes) signal(s, SIG_DFL);
  for (int& fd : tsig.wake) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  tsig.installed = false;
}

void setemergencyrestore(const std::string& bytes, const struct termios& original) {
  std::size_t n = bytes.size() < sizeof tsig.restorebytes ? bytes.size() : sizeof tsig.restorebytes;
  std::memcpy(tsig.restorebytes, bytes.data(), n);
  tsig.restorelen = n;
  tsig.original = original;
  tsig.haveoriginal = true;
}

int wakefd() { return tsig.wake[0]; }

void drainwake() {
  char buf[64];
  while (tsig.wake[0] >= 0 && read(tsig.wake[0], buf, sizeof buf) > 0) {
  }
}

void stopself() {
  tsig.suspend = 0;
  // With onnote still hooked, the raise below would only set the flag again and not stop the
  // process.
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until the shell continues us
  catchsignal(SIGTSTP, onnote, SA_RESTART);
}
