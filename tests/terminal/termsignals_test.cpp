// The handlers' terminal restore and what else reports a crash: in a child
// process whose standard output and error share one pipe, the restore's
// bytes must come before any report, and come once.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "terminal/termsignals.h"

#include "terminal/sanitized.h"

namespace {

constexpr const char* kRestore = "<restore>";

// Run `crash` in a child with the handlers installed; all it wrote, and how it ended.
struct Ended {
  std::string out;
  int status = -1;
};
template <typename F>
Ended inchild(F crash) {
  int p[2];
  EXPECT_EQ(pipe(p), 0);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(p[1], STDOUT_FILENO);
    dup2(p[1], STDERR_FILENO);
    close(p[0]);
    struct termios none {};
    setemergencyrestore(kRestore, none);
    installsignals();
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
    if (tsig.terminate == SIGUSR1) write(STDOUT_FILENO, "noted", 5);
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
