// The one loop that writes to a terminal or a pipe: the frames, the bell
// and the lines on standard error all go out through it.
#pragma once
#include <cstddef>
#include <string>

#include <csignal>

// How a write waits while the terminal takes nothing (EAGAIN): for up to
// `timeoutms` (-1: as long as it takes), giving up as soon as `*stop` is
// set. With `hold`, those signals are held while it waits but for the wait
// itself (ppoll lets them through), so that a handler setting `*stop`
// cannot come between the look at it and the wait.
struct WriteWait {
  const sigset_t* hold = nullptr;
  const volatile std::sig_atomic_t* stop = nullptr;
  int timeoutms = 5000;
};

// Write all of `size` bytes to `fd`, retrying on EINTR and waiting out
// EAGAIN; false when the file took only part of them. Allocates nothing.
bool writeall(int fd, const char* data, std::size_t size, const WriteWait& w = {});
inline bool writeall(int fd, const std::string& s, const WriteWait& w = {}) {
  return writeall(fd, s.data(), s.size(), w);
}
