// The handlers' terminal restore and what else reports a crash: in a child
// process whose standard output and error share one pipe, the restore's
// bytes must come before any report, and come once.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "terminal/termsignals.h"

#include "terminal/sanitized.h"

namespace {

constexpr const char* kRestore = "<restore>";

// In a child that sets the emergency restore: standard input becomes
// /dev/null, since the restore sets the test's (zeroed) modes on standard
// input and flushes it, which must not reach the terminal the tests run in.
void stdinfromnothing() {
  int nothing = open("/dev/null", O_RDONLY);
  if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0) _exit(97);
}

// Run `crash` in a child with the handlers installed; all it wrote, and how it ended.
struct Ended {
  std::string out;
  int status = -1;
};
template <typename F>
Ended inchild(F crash, const SignalPolicy& policy = {}, void (*before)() = nullptr) {
  int p[2];
  EXPECT_EQ(pipe(p), 0);
  pid_t pid = fork();
  if (pid == 0) {
    stdinfromnothing();
    dup2(p[1], STDOUT_FILENO);
    dup2(p[1], STDERR_FILENO);
    close(p[0]);
    struct termios none {};
    if (before) before();
    setemergencyrestore(kRestore, none);
    installsignals(policy);
    crash();
    _exit(0);
  }
  close(p[1]);
  Ended e;
  char buf[4096];
  ssize_t n;
  while ((n = read(p[0], buf, sizeof buf)) > 0) e.out.append(buf, std::size_t(n));
  close(p[0]);
  waitpid(pid, &e.status, 0);
  return e;
}

// A write whose outcome the test reads on the other end of the pipe.
void put(int fd, const void* bytes, std::size_t n) {
  ssize_t wrote = write(fd, bytes, n);
  (void)wrote;
}

std::size_t count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST(TermSignals, AnEndingSignalIsNotedAndAnIgnoredOneDoesNothing) {
  Ended e = inchild([] {
    raise(SIGPIPE);
    raise(SIGXFSZ);
    raise(SIGUSR1);
    if (tsig.terminate == SIGUSR1) put(STDOUT_FILENO, "noted", 5);
    removesignals();
  });
  EXPECT_EQ(e.out, "noted");
  EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0) << e.status;
}

TEST(TermSignals, ACrashRestoresOnceThenEndsAsTheCrashWould) {
  Ended e = inchild([] { raise(SIGSEGV); });
  ASSERT_EQ(e.out.rfind(kRestore, 0), 0u) << e.out;
  EXPECT_EQ(count(e.out, kRestore), 1u) << e.out;
#ifdef QUORVANE_SANITIZED
  EXPECT_NE(e.out.find("AddressSanitizer: SEGV"), std::string::npos) << e.out;  // passed on
#else
  EXPECT_TRUE(WIFSIGNALED(e.status) && WTERMSIG(e.status) == SIGSEGV) << e.status;
#endif
}

// Every disposition, as far as it shows what the signal does: handler,
// flags (the C library's own restorer flag left out) and mask; and the
// alternate stack.
std::string dispositions() {
  std::string out;
  for (int s = 1; s < kMaxSignal; ++s) {
    struct sigaction sa {};
    if (sigaction(s, nullptr, &sa) != 0) continue;
    out += std::to_string(s) + ":" + std::to_string(reinterpret_cast<std::uintptr_t>(sa.sa_handler)) + "/" +
           std::to_string(sa.sa_flags & ~0x04000000) + "/";
    for (int m = 1; m < kMaxSignal; ++m) out += sigismember(&sa.sa_mask, m) == 1 ? '1' : '0';
    out += "\n";
  }
  stack_t st {};
  sigaltstack(nullptr, &st);
  out += "stack:" + std::to_string(reinterpret_cast<std::uintptr_t>(st.ss_sp)) + "/" + std::to_string(st.ss_size) +
         "/" + std::to_string(st.ss_flags) + "\n";
  return out;
}

void hosthandler(int) {}
void hostfault(int, siginfo_t*, void*) {
  put(STDOUT_FILENO, "<host>", 6);
  _exit(216);
}

// A host with handlers of its own for some signals, others ignored.
void hostsetup() {
  struct sigaction own {};
  own.sa_handler = hosthandler;
  sigemptyset(&own.sa_mask);
  sigaddset(&own.sa_mask, SIGINT);
  own.sa_flags = SA_RESTART;
  for (int s : {SIGWINCH, SIGTSTP, SIGUSR1, SIGALRM}) sigaction(s, &own, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  for (int s : {SIGCONT, SIGHUP, SIGPIPE}) sigaction(s, &ignore, nullptr);
  struct sigaction fault {};
  fault.sa_sigaction = hostfault;
  fault.sa_flags = SA_SIGINFO;
  sigemptyset(&fault.sa_mask);
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sigaction(s, &fault, nullptr);
}

TEST(TermSignals, EveryDispositionIsPutBackAsItWasFound) {
  SignalPolicy host;
  host.hostcrashes = host.stopatonce = host.keephandlers = true;
  struct Case {
    const char* what;
    SignalPolicy policy;
    void (*setup)();
  } cases[] = {{"the tool, defaults", {}, nullptr},
               {"the tool, a parent's handlers and ignored signals", {}, hostsetup},
               {"a host with its own handlers", host, hostsetup},
               {"a host with none", host, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A child compares before and after in itself.
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    pid_t pid = fork();
    if (pid == 0) {
      close(p[0]);
      if (c.setup) c.setup();
      std::string before = dispositions();
      installsignals(c.policy);
      std::string during = dispositions();
      removesignals();
      std::string after = dispositions();
      std::string verdict = before == during ? "untouched" : before == after ? "same" : "before:\n" + before + "after:\n" + after;
      put(p[1], verdict.data(), verdict.size());
      _exit(0);
    }
    close(p[1]);
    std::string got;
    char buf[4096];
    ssize_t n;
    while ((n = read(p[0], buf, sizeof buf)) > 0) got.append(buf, std::size_t(n));
    close(p[0]);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(got, "same");
  }
}

// Deep enough to run out of any stack.
volatile bool forever = true;
__attribute__((noinline)) int deeper(int n) {
  volatile char frame[512];
  frame[0] = char(n);
  if (forever) return deeper(n + 1) + frame[0];
  return frame[0];
}

TEST(TermSignals, AStackOverflowStillRestoresTheTerminal) {
  Ended tool = inchild([] { deeper(0); });
  ASSERT_EQ(tool.out.rfind(kRestore, 0), 0u) << tool.out;
  EXPECT_EQ(count(tool.out, kRestore), 1u) << tool.out;
  EXPECT_FALSE(WIFEXITED(tool.status) && WEXITSTATUS(tool.status) == 0) << tool.status;

  // A host's own fault handler could not run on the spent stack either:
  // the terminal is restored and the process ends as the fault would.
  SignalPolicy host;
  host.hostcrashes = host.stopatonce = host.keephandlers = true;
  Ended overflow = inchild([] { deeper(0); }, host, hostsetup);
  EXPECT_EQ(overflow.out, kRestore);
  EXPECT_TRUE(WIFSIGNALED(overflow.status) && WTERMSIG(overflow.status) == SIGSEGV) << overflow.status;
}

TEST(TermSignals, AHostsOtherFaultsGoToItsOwnHandlerWithTheTerminalLeftToIt) {
  SignalPolicy host;
  host.hostcrashes = host.stopatonce = host.keephandlers = true;
  Ended e = inchild(
      [] {
        volatile std::uintptr_t at = 16;  // no page there
        *reinterpret_cast<volatile int*>(at) = 1;
      },
      host, hostsetup);
  // The host reports it as a runtime error and gives the terminal back on
  // its way out: no restore from the handler.
  EXPECT_EQ(e.out, "<host>");
  EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 216) << e.status;
}

TEST(TermSignals, HeldSignalsWaitForTheEndOfAWrite) {
  Ended e = inchild([] {
    {
      HeldSignals held;
      raise(SIGUSR1);  // noted only after the frame's write
      if (tsig.terminate == 0) put(STDOUT_FILENO, "held ", 5);
    }
    if (tsig.terminate == SIGUSR1) put(STDOUT_FILENO, "then noted", 10);
    _exit(0);
  });
  EXPECT_EQ(e.out, "held then noted");
}

// A signal whose handler restores the terminal, arriving while a frame is
// being written in the same thread, restores once the frame is out: the
// restore never lands inside an escape sequence. The write is held up by
// a reader that waits; the signal comes meanwhile.
TEST(TermSignals, ARestoreWaitsForTheFrameBeingWrittenInItsThread) {
  struct Case {
    const char* what;
    bool host;  // ends at the first signal
    int status;
  } cases[] = {{"asked twice", false, 128 + SIGTERM}, {"a host, at once", true, -SIGTERM}};
  const std::string frame(1 << 20, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    pid_t pid = fork();
    if (pid == 0) {
      stdinfromnothing();
      dup2(p[1], STDOUT_FILENO);
      close(p[0]);
      struct termios none {};
      setemergencyrestore(kRestore, none);
      SignalPolicy policy;
      policy.stopatonce = c.host;
      installsignals(policy);
      if (!c.host) tsig.terminate = SIGTERM;  // the first request, noted
      pthread_t self = pthread_self();
      std::thread([self] {
        while (!tsig.writing.load()) std::this_thread::yield();
        usleep(50000);  // the pipe is full by now, the write waits for the reader
        pthread_kill(self, SIGTERM);
      }).detach();
      writeframe(STDOUT_FILENO, frame);
      _exit(0);
    }
    close(p[1]);
    usleep(200000);
    std::string out;
    char buf[65536];
    ssize_t n;
    while ((n = read(p[0], buf, sizeof buf)) > 0) out.append(buf, std::size_t(n));
    close(p[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(out.size(), frame.size() + std::strlen(kRestore));
    EXPECT_EQ(out.find(kRestore), frame.size());
    if (c.status > 0) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << status;
    else EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == -c.status) << status;
  }
}

#ifdef QUORVANE_SANITIZED
// Reports without a signal: the restore comes before the report's text.
TEST(TermSignals, ASanitizerReportComesAfterTheRestore) {
  struct Case {
    const char* what;
    void (*crash)();
    const char* report;
  } cases[] = {
      {"heap overflow",
       [] {
         volatile int at = 4;
         char* p = new char[4];
         p[at] = 1;
         delete[] p;
       },
       "ERROR: AddressSanitizer: heap-buffer-overflow"},
      {"signed overflow",
       [] {
         volatile int big = 0x7fffffff;
         volatile int sum = big + big;
         (void)sum;
       },
       "runtime error: signed integer overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ended e = inchild(c.crash);
    std::size_t restore = e.out.find(kRestore), report = e.out.find(c.report);
    ASSERT_NE(report, std::string::npos) << e.out;
    EXPECT_LT(restore, report) << e.out;
    EXPECT_EQ(count(e.out, kRestore), 1u) << e.out;
    EXPECT_FALSE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0);
  }
}
#endif

}  // namespace
