#include "terminal/writeall.h"

#include "terminal/terminal.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

bool writeall(int fd, const char* data, std::size_t size, const WriteWait& w) {
  std::size_t done = 0;
  while (done < size) {
    if (w.stop && *w.stop) return false;
    ssize_t n = write(fd, data + done, size - done);
    if (n > 0) {
      done += std::size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking terminal that is full: wait until it takes more,
      // without a turn of the processor meanwhile.
      struct pollfd p = {fd, POLLOUT, 0};
      struct timespec ts = {w.timeoutms / 1000, long(w.timeoutms % 1000) * 1000000};
      sigset_t before;
      if (w.hold) pthread_sigmask(SIG_BLOCK, w.hold, &before);
      bool stopped = w.stop && *w.stop;
      int r = stopped ? 0 : ppoll(&p, 1, w.timeoutms < 0 ? nullptr : &ts, w.hold ? &before : nullptr);
      int err = errno;
      if (w.hold) pthread_sigmask(SIG_SETMASK, &before, nullptr);
      errno = err;
      if (stopped) return false;
      if (r > 0 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL))) continue;
      if (r < 0 && errno == EINTR) continue;
    }
    return false;
  }
  return true;
}

void stderrline(const std::string& line) {
  // The terminal is given back and its signals with it, but a report to a
  // file at its size limit, or to a pipe nobody reads, must fail rather
  // than end the process before the status says why.
  struct sigaction ignore {}, xfsz {}, pipe {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &xfsz);
  sigaction(SIGPIPE, &ignore, &pipe);
  // In pieces from a buffer of its own: the report of an exhausted heap
  // comes this way too.
  char piece[256];
  std::size_t at = 0;
  bool failed = false;
  auto put = [&] {
    if (!failed && !writeall(STDERR_FILENO, piece, at)) failed = true;
    at = 0;
  };
  // Only printable ASCII: what a message quotes (a file name, a piece of
  // a file) must not act on the terminal, whatever its 8-bit controls.
  for (byte c : bytesof(line)) {
    piece[at++] = (c < 32 || c >= 127) ? '?' : char(c);
    if (at == sizeof piece) put();
  }
  piece[at++] = '\n';
  put();
  sigaction(SIGPIPE, &pipe, nullptr);
  sigaction(SIGXFSZ, &xfsz, nullptr);
}
