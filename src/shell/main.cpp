// The program on a real terminal: take the terminal, run, give it back.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "shell/opendesign.h"
#include "shell/program.h"
#include "shell/usage.h"
#include "console/console.h"
#include "terminal/terminal.h"
#include "winlib/windows.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // --help and --version answer on standard output, terminal or not.
  if (std::optional<std::string> text = infoanswer(args)) {
    std::fputs(text->c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  // A file to --open is read before anything else, so what is wrong with it
  // is said on a terminal still as the user left it.
  const OpenOutcome open = openfromargs(args);
  if (!open.error.empty()) {
    std::fprintf(stderr, "quorvane: %s\n", open.error.c_str());
    return 2;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("quorvane: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  std::string error;
  std::unique_ptr<Backend> term = openterminal(error);
  if (!term) {
    std::fprintf(stderr, "quorvane: %s\n", error.c_str());
    return 1;
  }
  int code;
  try {
    consoleinit(*term, args);
    libinit();
    code = runprogram(open.asked ? &open.design : nullptr);
  } catch (const std::exception& e) {
    term->restore();
    term->errorline(std::string("quorvane: ") + e.what());
    return 1;
  }
  term->restore();
  return code;
}
