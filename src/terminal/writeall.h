// The one loop that writes to a terminal or a pipe: the frames, the bell
// and the lines on standard error all go out through it.
#pragma once
#include <string>

// Write all of `s` to `fd`, retrying on EINTR and waiting out EAGAIN;
// false when the file took only part of it.
bool writeall(int fd, const std::string& s);
