// The one loop that writes to a terminal or a pipe: the frames, the bell
// and the lines on standard error all go out through it.
#pragma once
#include <cstddef>
#include <string>

// Write all of `size` bytes to `fd`, retrying on EINTR and waiting out
// EAGAIN; false when the file took only part of them. Allocates nothing.
bool writeall(int fd, const char* data, std::size_t size);
inline bool writeall(int fd, const std::string& s) { return writeall(fd, s.data(), s.size()); }
