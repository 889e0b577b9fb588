// The program on a real terminal: take the terminal, run, give it back.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/exitstatus.h"
#include "shell/listdesigns.h"
#include "shell/opendesign.h"
#include "shell/program.h"
#include "shell/usage.h"
#include "shell/writeunit.h"
#include "console/console.h"
#include "terminal/terminal.h"
#include "winlib/windows.h"

namespace {

// The tool's messages all begin with its name.
constexpr const char* kPrefix = "quorvane: ";

int fail(const std::string& why, int status) {
  stderrline(kPrefix + why);
  return status;
}

// Before the terminal is taken, memory that runs out ends the program with
// one line (from the first static object on).
[[noreturn]] void nomemory() {
  const char* why = "not enough memory\n";
  if (write(STDERR_FILENO, kPrefix, std::strlen(kPrefix)) < 0 || write(STDERR_FILENO, why, std::strlen(why)) < 0) {}
  _exit(exitstatus::kCannotStart);
}

struct EarlyHeapGuard {
  EarlyHeapGuard() { std::set_new_handler(nomemory); }
};
__attribute__((init_priority(101))) EarlyHeapGuard earlyheapguard;

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // --help and --version answer on standard output, terminal or not.
  if (std::optional<std::string> text = infoanswer(args)) {
    std::fputs(text->c_str(), stdout);
    return std::fflush(stdout) == 0 ? exitstatus::kOk : exitstatus::kToolFailed;
  }
  // --list and --unit are build steps: files in, text or a file out.
  if (args.size() >= 2 && args[1] == "--list") {
    std::string out, err;
    int status = listdesigns(args, out, err);
    if (status != exitstatus::kOk) return fail(err, status);
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? exitstatus::kOk : exitstatus::kToolFailed;
  }
  if (args.size() >= 2 && args[1] == "--unit") {
    std::string err;
    int status = writeunit(args, err);
    return status == exitstatus::kOk ? status : fail(err, status);
  }
  // A file to --open is read before anything else, so what is wrong with it
  // is said on a terminal still as the user left it.
  const OpenOutcome open = openfromargs(args);
  if (!open.error.empty()) return fail(open.error, exitstatus::kCannotOpen);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return fail("standard input and output must be a terminal", exitstatus::kCannotStart);
  std::string error;
  HostOptions tool;
  tool.prefix = kPrefix;
  // Starting the terminal puts back what it changed when memory runs out,
  // so its allocations may throw; from consoleinit on, the runtime's report
  // takes over.
  std::set_new_handler(nullptr);
  std::unique_ptr<Backend> term;
  try {
    term = openterminal(error, tool);
  } catch (const std::bad_alloc&) {
    nomemory();
  }
  if (!term) return fail(error, exitstatus::kCannotStart);
  int code;
  try {
    consoleinit(*term, args);
    libinit();
    code = runprogram(open.asked ? &open.design : nullptr);
  } catch (const std::bad_alloc&) {  // before the runtime's report was there
    term->restore();
    nomemory();
  } catch (const std::exception& e) {
    term->restore();
    return fail(e.what(), exitstatus::kToolFailed);
  }
  term->restore();
  return code;
}
