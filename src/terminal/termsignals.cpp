#include "terminal/termsignals.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <pthread.h>
#include <ucontext.h>
#include <unistd.h>

#include "base/exitstatus.h"
#include "terminal/writeall.h"
#include "terminal/sanitized.h"
#include "terminal/trouble.h"
#ifdef QUORVANE_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

TermSignals tsig;

namespace {

constexpr int kNotes[] = {SIGWINCH, SIGTSTP, SIGCONT};
// Every other signal whose default action ends the process: noted, and the
// program ends at its next wait with the terminal restored (the real-time
// signals, whose numbers are known only at run time, join them).
constexpr int kStops[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGXCPU, SIGALRM,   SIGUSR1,
                          SIGUSR2, SIGVTALRM, SIGPROF, SIGPWR,  SIGIO,     SIGSTKFLT};
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS};
// Ignored, so that the write fails instead and the runtime error report
// says why (a file over the size limit, a pipe with no reader).
constexpr int kIgnored[] = {SIGPIPE, SIGXFSZ};

// Calls `f` for every signal that is noted as a request to stop.
template <typename F>
void eachstop(F f) {
  for (int s : kStops) f(s);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
}

void wakeup() {
  int saved = errno;
  if (tsig.wake[1] >= 0) {
    char c = 1;
    if (write(tsig.wake[1], &c, 1) < 0) { /* pipe full: a wake is pending anyway */ }
  }
  errno = saved;
}

// Another thread may be writing a frame (a host's presenter): its end is
// waited for, briefly, so that the restore does not land inside it.
void waitforframe() {
  std::atomic_thread_fence(std::memory_order_seq_cst);
  for (int i = 0; i < 200 && tsig.writing.load(); ++i) {
    struct timespec ms = {0, 1000000};
    nanosleep(&ms, nullptr);
  }
}

void emergencyrestore() {
  // Once only: a second rmcup would put the cursor back where the program
  // started, over what was written since (a sanitizer's report).
  if (tsig.emergencydone) return;
  tsig.emergencydone = 1;
  waitforframe();
  // Never blocking: a terminal that does not read (a stalled ssh session)
  // gets what fits, and the modes go back at once, not once it has read
  // all; keys typed to the program are not left for the shell.
  if (tsig.restorelen && write(terminalfd(), tsig.restorebytes, tsig.restorelen) < 0) {
    // nothing more can be done for a terminal that is gone or full
  }
  if (tsig.haveoriginal) {
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &tsig.original);
  }
}

void putback(const char* bytes, std::size_t n) {
  if (n && write(STDOUT_FILENO, bytes, n) < 0) {
    // a terminal that is gone takes nothing
  }
}

// Ctrl+Z in a host, which may be computing far from its next wait: the
// handler gives the terminal back, stops, and takes the terminal again
// once continued; the next frame draws everything.
void suspendnow() {
  tsig.away.store(1);
  waitforframe();
  putback(tsig.restorebytes, tsig.restorelen);
  if (tsig.haveoriginal) tcsetattr(STDIN_FILENO, TCSADRAIN, &tsig.original);
  struct sigaction dfl {}, mine {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &mine);
  sigset_t stop, before;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &stop, &before);
  raise(SIGTSTP);  // stopped here until the shell continues us
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &mine, nullptr);
  if (tsig.haveours) tcsetattr(STDIN_FILENO, TCSADRAIN, &tsig.ours);
  putback(tsig.resumebytes, tsig.resumelen);
  tsig.resumed = 1;
  tsig.away.store(0);
}

// A handler that interrupted a frame's write in its own thread cannot wait
// for the write's end: what it would do to the terminal is left to the
// writer, which does it as soon as the frame is out. (pthread_self only
// reads the thread's own pointer.)
bool interruptsframe(int sig) {
  if (!tsig.writing.load() || !pthread_equal(tsig.writer, pthread_self())) return false;
  tsig.deferred = sig;
  return true;
}

void onnote(int sig) {
  int saved = errno;
  if (sig == SIGWINCH) tsig.resized = 1;
  if (sig == SIGTSTP && tsig.stopatonce) {
    if (!interruptsframe(sig)) suspendnow();
  }
  else if (sig == SIGTSTP) tsig.suspend = 1;
  if (sig == SIGCONT) tsig.resumed = 1;
  wakeup();
  errno = saved;
}

void endnow(int sig) {
  emergencyrestore();
  if (tsig.stopatonce) {
    signal(sig, SIG_DFL);
    raise(sig);  // ends the process with the signal's own status
    return;
  }
  _exit(exitstatus::bysignal(sig));
}

void onstop(int sig) {
  // A host ends at once; the tool once asked twice (the program is not
  // getting to its wait).
  if (tsig.stopatonce || tsig.terminate) {
    if (!interruptsframe(sig)) endnow(sig);
    return;
  }
  tsig.terminate = sig;
  wakeup();
}

// What a handler left for the end of the frame it interrupted.
void actondeferred() {
  int sig = tsig.deferred;
  if (!sig) return;
  tsig.deferred = 0;
  if (sig == SIGTSTP) suspendnow();
  else endnow(sig);
}

bool hostowns(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL; }

// A fault within reach of the stack pointer: the stack has run out, and
// no handler can run on it any more.
bool stackoverflow(const siginfo_t* info, const void* context) {
  if (!info || !context || info->si_code <= 0) return false;  // sent, not a fault
  const ucontext_t* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
  auto sp = std::uintptr_t(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
  auto sp = std::uintptr_t(uc->uc_mcontext.sp);
#else
  (void)uc;
  return false;
#endif
  auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  return (at > sp ? at - sp : sp - at) < 65536;
}

void callbefore(int sig, siginfo_t* info, void* context) {
  const struct sigaction& was = tsig.before[sig];
  if ((was.sa_flags & SA_SIGINFO) && was.sa_sigaction) {
    was.sa_sigaction(sig, info, context);
  } else if (!(was.sa_flags & SA_SIGINFO) && was.sa_handler != SIG_DFL && was.sa_handler != SIG_IGN) {
    was.sa_handler(sig);
  }
}

bool handledbefore(int sig) {
  const struct sigaction& was = tsig.before[sig];
  if (was.sa_flags & SA_SIGINFO) return was.sa_sigaction != nullptr;
  return was.sa_handler != SIG_DFL && was.sa_handler != SIG_IGN;
}

void oncrash(int sig, siginfo_t* info, void* context) {
  // A host reports its own crashes (a runtime error) and gives the
  // terminal back through its exit procedures: its handler redirects the
  // program there on return. Not after a stack overflow, where nothing
  // more can run on the program's stack.
  if (tsig.hostcrashes && hostowns(sig) && handledbefore(sig) && !(sig == SIGSEGV && stackoverflow(info, context))) {
    callbefore(sig, info, context);
    return;
  }
  emergencyrestore();
  // A handler that was there before (a sanitizer's) reports the crash now,
  // on the restored screen; it normally ends the process itself.
  if (!tsig.hostcrashes) callbefore(sig, info, context);
  signal(sig, SIG_DFL);
  raise(sig);  // delivered with the default action once this handler returns
}

// The alternate stack for the crash handlers, where none was set (the
// sanitizers set their own).
alignas(16) char altstack[1 << 16];

void setaltstack() {
  stack_t now {};
  if (sigaltstack(nullptr, &now) != 0 || !(now.ss_flags & SS_DISABLE)) return;
  tsig.stackbefore = now;
  stack_t ss {};
  ss.ss_sp = altstack;
  ss.ss_size = sizeof altstack;
  tsig.ownstack = sigaltstack(&ss, nullptr) == 0;
}

void dropaltstack() {
  if (!tsig.ownstack) return;
  tsig.ownstack = false;
  stack_t now {};
  if (sigaltstack(nullptr, &now) != 0 || now.ss_sp != altstack || (now.ss_flags & SS_ONSTACK)) return;
  stack_t off = tsig.stackbefore;
  off.ss_flags = SS_DISABLE;
  sigaltstack(&off, nullptr);
}

#ifdef QUORVANE_SANITIZED
void ondeath() {
  if (tsig.installed) emergencyrestore();
}
#endif

}  // namespace

#ifdef QUORVANE_SANITIZED
// The sanitizers call these before they print a report: the terminal is
// put back first, so the report lands on the user's own screen and stays.
// The sanitizers' runtime finds them by name, so they stay visible in a
// layer built with hidden symbols.
extern "C" __attribute__((visibility("default"))) void __asan_on_error() {
  if (tsig.installed) emergencyrestore();
}
extern "C" __attribute__((visibility("default"))) void __ubsan_on_report() {
  if (tsig.installed) emergencyrestore();
}
#endif

namespace {

bool iscrashhandler(const struct sigaction& sa) {
  return (sa.sa_flags & SA_SIGINFO) && sa.sa_sigaction == oncrash;
}

void catchsignal(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  checked(sigaction(sig, &sa, nullptr), "sigaction");
}

// Take `sig`, keeping what it did before for removesignals (and for a
// crash handler to pass the crash on to).
void take(int sig, const struct sigaction& sa) {
  if (sig <= 0 || sig >= kMaxSignal) return;
  checked(sigaction(sig, &sa, &tsig.before[sig]), "sigaction");
}

// Put back what `sig` did before, if it is still as we left it.
void giveback(int sig, bool (*ours)(const struct sigaction&)) {
  if (sig <= 0 || sig >= kMaxSignal) return;
  struct sigaction now {};
  if (sigaction(sig, nullptr, &now) == 0 && ours(now)) checked(sigaction(sig, &tsig.before[sig], nullptr), "sigaction");
}

bool isstophandler(const struct sigaction& sa) { return !(sa.sa_flags & SA_SIGINFO) && sa.sa_handler == onstop; }
bool isnotehandler(const struct sigaction& sa) { return !(sa.sa_flags & SA_SIGINFO) && sa.sa_handler == onnote; }
bool isignored(const struct sigaction& sa) { return sa.sa_handler == SIG_IGN; }

}  // namespace

namespace {

// Standard output's terminal opened again: a description of its own, so
// that making it non-blocking changes nothing for the shell sharing the
// other one. Only the very same terminal will do.
void openterminalfd() {
  struct stat out {}, again {};
  if (fstat(STDOUT_FILENO, &out) != 0 || !S_ISCHR(out.st_mode)) return;
  int fd = open("/proc/self/fd/1", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const char* name = ttyname(STDOUT_FILENO);
    if (name) fd = open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }
  if (fd < 0) return;
  if (fstat(fd, &again) != 0 || !S_ISCHR(again.st_mode) || again.st_rdev != out.st_rdev) {
    close(fd);
    return;
  }
  tsig.outfd = fd;
}

}  // namespace

void installsignals(const SignalPolicy& policy) {
  if (tsig.installed) return;
  tsig.stopatonce = policy.stopatonce;
  tsig.hostcrashes = policy.hostcrashes;
  tsig.emergencydone = 0;
  openterminalfd();
  if (pipe(tsig.wake) == 0) {
    for (int fd : tsig.wake) {
      int flags = fcntl(fd, F_GETFL);
      if (checked(flags, "fcntl")) checked(fcntl(fd, F_SETFL, flags | O_NONBLOCK), "fcntl");
      checked(fcntl(fd, F_SETFD, FD_CLOEXEC), "fcntl");
    }
  } else {
    tsig.wake[0] = tsig.wake[1] = -1;
  }
  struct sigaction note {}, stop {}, crash {}, ignore {};
  note.sa_handler = onnote;
  note.sa_flags = SA_RESTART;
  sigemptyset(&note.sa_mask);
  for (int s : kNotes) take(s, note);
  stop.sa_handler = onstop;
  stop.sa_flags = SA_RESTART;
  sigemptyset(&stop.sa_mask);
  crash.sa_sigaction = oncrash;
  crash.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
  setaltstack();
  sigemptyset(&crash.sa_mask);
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  eachstop([&](int s) {
    // A signal ignored from the start (nohup, a background job) stays
    // ignored, and one a host program handles itself (a timer's SIGALRM)
    // stays the host's.
    struct sigaction old {};
    if (sigaction(s, nullptr, &old) == 0 &&
        (old.sa_handler == SIG_IGN || (policy.keephandlers && old.sa_handler != SIG_DFL)))
      return;
    take(s, stop);
  });
  for (int s : kCrashes) take(s, crash);
  for (int s : kIgnored) take(s, ignore);
#ifdef QUORVANE_SANITIZED
  // A report that ends the process without a signal (a bad access the
  // sanitizer caught, undefined behaviour) still leaves the terminal sane.
  __sanitizer_set_death_callback(ondeath);
#endif
  tsig.installed = true;
}

void removesignals() {
  if (!tsig.installed) return;
  for (int s : kNotes) giveback(s, isnotehandler);
  eachstop([](int s) { giveback(s, isstophandler); });
  for (int s : kCrashes) giveback(s, iscrashhandler);
  for (int s : kIgnored) giveback(s, isignored);
  dropaltstack();
  for (int& fd : tsig.wake) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  if (tsig.outfd >= 0) close(tsig.outfd);
  tsig.outfd = -1;
  tsig.installed = false;
}

namespace {
// Copies as much of `bytes` as fits into a handler's fixed buffer.
template <std::size_t N>
std::size_t keepbytes(char (&dst)[N], const std::string& bytes) {
  std::size_t n = bytes.size() < N ? bytes.size() : N;
  std::memcpy(dst, bytes.data(), n);
  return n;
}
}  // namespace

void setemergencyrestore(const std::string& bytes, const struct termios& original) {
  tsig.restorelen = keepbytes(tsig.restorebytes, bytes);
  tsig.original = original;
  tsig.haveoriginal = true;
}

void setresume(const std::string& bytes, const struct termios& ours) {
  tsig.resumelen = keepbytes(tsig.resumebytes, bytes);
  tsig.ours = ours;
  tsig.haveours = true;
}

int terminalfd() { return tsig.outfd >= 0 ? tsig.outfd : STDOUT_FILENO; }

int wakefd() { return tsig.wake[0]; }

void emptywakepipe() {
  char buf[64];
  while (tsig.wake[0] >= 0 && read(tsig.wake[0], buf, sizeof buf) > 0) {
  }
}

void stopuntilcontinued() {
  tsig.suspend = 0;
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until the shell continues us
  catchsignal(SIGTSTP, onnote, SA_RESTART);
}

bool writeframe(int fd, const std::string& bytes) {
  // No signal is held for a write that goes out at once: a handler that
  // would restore the terminal in the middle of it leaves that to the end
  // of the write (interruptsframe). A terminal that does not read is
  // waited for with the signals held but for the wait itself, so one that
  // ends the program ends the wait too. On the way out after it, each
  // write is short and best effort.
  static const sigset_t held = heldsignals();
  WriteWait w;
  w.hold = &held;
  w.stop = tsig.terminate ? nullptr : &tsig.terminate;
  w.timeoutms = tsig.terminate ? 250 : -1;
  tsig.writer = pthread_self();
  tsig.writing.store(1);
  bool ok = false;
  if (!tsig.emergencydone && !tsig.away.load()) ok = writeall(fd, bytes, w);
  tsig.writing.store(0);
  actondeferred();
  return ok;
}

sigset_t heldsignals() {
  sigset_t held;
  sigfillset(&held);
  // Faults come from the thread itself and cannot wait; the terminal's
  // own job control (a background write) must still stop the program.
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGTTIN, SIGTTOU}) sigdelset(&held, s);
  return held;
}

HeldSignals::HeldSignals() {
  sigset_t held = heldsignals();
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

HeldSignals::~HeldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
