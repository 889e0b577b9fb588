// What the rest of the program uses of the terminal platform: take over the
// real terminal and get a Backend for the console to run on.
#pragma once
#include <memory>
#include <string>

#include "base/backend.h"

struct termios;

// How the program shares signals with a host. A program of its own takes
// every signal. A library inside a host program (the Pascal runtime) leaves
// the crash signals to the host, which reports them as runtime errors, and
// ends on a stop signal at once, since the host may compute for a long time
// without waiting for a key.
struct SignalPolicy {
  bool hostcrashes = false;  // SIGSEGV, SIGBUS, SIGFPE and SIGILL are the host's
  bool stopatonce = false;
  bool keephandlers = false;  // a signal the host already handles stays the host's
};

// How a host program that loads the library shares the process with it.
struct HostOptions {
  SignalPolicy signals;
  void (*halt)(int code) = nullptr;  // ends the process through the host; null: exit()
  // The terminal's modes before the host changed them (the host's own
  // console may have made it raw already); null: as found at start.
  const struct termios* original = nullptr;
  // Ctrl+C interrupts, as Ctrl+Break ends a program of the user's; the
  // tool itself takes Ctrl+C as a key, so no design is lost to it.
  bool interruptkey = false;
  // What the notice on a too small terminal says needs a larger one: a
  // user's own program is not the tool.
  std::string subject = "Quorvane";
  // What the program's messages begin with ("quorvane: ", the library's
  // own in a host): the terminal's own message (a setting that failed,
  // told once it is given back) carries it too.
  std::string prefix;
};

// One line on standard error, control codes shown as '?': the way every
// message of a program reaches the user, before the terminal is taken
// over or after it is given back.
void stderrline(const std::string& line);

// Take over the terminal on standard input and output. On failure returns
// null with the reason in `error`, the terminal untouched.
std::unique_ptr<Backend> openterminal(std::string& error, const HostOptions& host = {});
