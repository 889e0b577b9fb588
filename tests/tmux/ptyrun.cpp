/*
 * Starts the program on a pseudo-terminal and drives it from the master side. All output is
 * gathered in out_, which only grows, so an offset taken earlier stays good as a mark; read and
 * waitexit take their bytes through readuntil. If the start fails pid_ stays -1, which kill and
 * waitpid do not take as one process, so check started() first. Once waitexit has reaped the
 * program, status_ holds the result and the destructor no longer signals that pid.
 */
#include "tmux/ptyrun.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PtyRun::PtyRun(Options o) {
  char tmpl[] = "/tmp/quorvane-pty-XXXXXX";
  if (char* d = mkdtemp(tmpl)) dir_ = d;
  const char* bin = std::getenv("QUORVANE_BIN");
  if (dir_.empty() || !bin) return;
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(o.rows);
  ws.ws_col = static_cast<unsigned short>(o.cols);
  pid_t pid = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid == 0) {
    // The child leaves by _exit, so the test runner's exit handlers and buffered output, copied by
    // the fork, do not run twice.
    if (chdir(dir_.c_str()) != 0) _exit(126);
    setenv("TERM", o.term.c_str(), 1);
    for (const char* v : {"NO_COLOR", "TMUX", "COLUMNS", "LINES", "ESCDELAY"}) unsetenv(v);
    if (o.nonblockingout) fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    execl(bin, bin, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return;
  pid_ = pid;
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyRun::~PtyRun() {
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (!dir_.empty()) {
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) { /* a scratch directory left behind */ }
  }
}

bool PtyRun::readuntil(const std::string& text, double seconds, std::size_t from) {
  double end = now() + seconds;
  for (;;) {
    if (out_.find(text, from) != std::string::npos) return true;
    // Skips what was already searched but keeps text.size() bytes, so a text split over two reads
    // is found: with 5000 bytes read and a text of 10, the next search starts at 4990.
    if (out_.size() > from + text.size()) from = out_.size() - text.size();
    double left = end - now();
    if (left <= 0) return false;
    struct pollfd p = {master_, POLLIN, 0};
    // Rounded up by 1 ms, as a remainder under a millisecond would become a zero time-out and a
    // busy loop.
    if (poll(&p, 1, int(left * 1000) + 1) <= 0) continue;
    char buf[65536];
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n > 0) out_.append(buf, std::size_t(n));
    else if (n < 0 && errno != EAGAIN && errno != EINTR) return out_.find(text, from) != std::string::npos;
  }
}

// The zero byte is built apart because a literal starting with one converts to an empty string,
// which would be found at once.
void PtyRun::read(double seconds) { readuntil(std::string(1, '\0') + "never", seconds); }

void PtyRun::type(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) < 0) { /* the program is gone */ }
}

void PtyRun::resize(int rows, int cols) {
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  ioctl(master_, TIOCSWINSZ, &ws);  // the program's process group gets SIGWINCH
}

void PtyRun::typethenresize(const std::string& bytes, int rows, int cols) {
  // Stopping takes effect a moment after the signal, hence the look at the state, the third field
  // of stat, for up to 200 rounds.
  kill(pid_, SIGSTOP);
  for (int i = 0; i < 200; ++i) {  // until it has stopped
    std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
    std::string pid, name, state;
    f >> pid >> name >> state;
    if (state == "T") break;
    usleep(1000);
  }
  type(bytes);
  usleep(20000);  // the pty hands typed bytes on a moment later
  resize(rows, cols);
  kill(pid_, SIGCONT);
}

struct termios PtyRun::modes() const {
  struct termios t {};
  tcgetattr(master_, &t);  // a pty's master answers for its terminal
  return t;
}

struct termios PtyRun::freshmodes() {
  struct termios t {};
  int m = -1, sl = -1;
  if (openpty(&m, &sl, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(sl, &t);
    close(sl);
    close(m);
  }
  return t;
}

std::optional<int> PtyRun::waitexit(double seconds, bool reading) {
  double end = now() + seconds;
  while (!status_) {
    int st = 0;
    pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
      // SIGTERM, number 15, gives 143, as a shell would report it.
      status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      break;
    }
    if (now() >= end) break;
    if (reading) read(0.01);
    else usleep(5000);
  }
  return status_;
}

double cpums(int pid) {
  // The first number is the time spent running, in nanoseconds: 25000000 gives 25 ms.
  std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  f >> ns;
  return ns < 0 ? -1 : double(ns) / 1e6;
}

long peakkib(int pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  while (f >> field)
    if (field == "VmHWM:") {
      long kib = -1;
      f >> kib;
      return kib;
    }
  return -1;
}
