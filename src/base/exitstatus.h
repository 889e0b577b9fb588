// Every exit status of the tool and of a program on the library, in one
// table, with where each comes from.
#pragma once

namespace exitstatus {

inline constexpr int kOk = 0;
// The program could not start: standard input or output is no terminal,
// or the terminal cannot show the screen (the message says which).
inline constexpr int kCannotStart = 1;
// The design file given to --open cannot be read, or is not one.
inline constexpr int kCannotOpen = 2;
// The tool met an error it did not expect, or could not write the answer
// to --help or --version.
inline constexpr int kToolFailed = 1;
// The library inside a host met an error it did not expect.
inline constexpr int kLibraryFailed = 255;
// Halt(n) ends with n; a runtime error with its number (2 file not found,
// 101 disk write error, 203 heap overflow, ...: errortext() has them all).
// A signal that ends the program: 128 and its number, as a shell shows it.
constexpr int bysignal(int sig) { return 128 + sig; }

}  // namespace exitstatus
