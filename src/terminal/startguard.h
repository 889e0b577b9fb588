// Curses starting up short of memory does not always say so: it may end
// the process with its own message, or fault on a pointer it did not get.
// While the guard is armed, a fault jumps back to where it was armed, and
// an exit from inside curses leaves one clear line of ours instead of its
// own, with the terminal's modes put back.
//
//   if (sigsetjmp(startjump, 1)) { disarmstart(); ... give up ... }
//   armstart(original, prefix);
//   ... curses set-up ...
//   disarmstart();
#pragma once
#include <csetjmp>
#include <string>
#include <termios.h>

extern sigjmp_buf startjump;

// `prefix` begins the line left when curses exits by itself.
void armstart(const struct termios& original, const std::string& prefix);
void disarmstart();
// Why the terminal could not be started when curses faulted or ran out of
// memory, for a line on standard error.
const char* startfailure();
