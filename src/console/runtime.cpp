#include "console/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "console/consolestate.h"
#include "console/localetext.h"

namespace {

// Memory set aside for the report itself, given back when the rest has run
// out; and the report's line, its room taken while there is memory.
constexpr std::size_t kReserve = 64 * 1024;
void* reserve = nullptr;
std::string reportline;
bool exhausted = false;

void heapexhausted() {
  // The report itself found no memory: nothing is left to do it with.
  if (exhausted) std::_Exit(203);
  exhausted = true;
  std::free(reserve);
  reserve = nullptr;
  RunError(203);
}

}  // namespace

void guardheap() {
  exhausted = false;
  if (!reserve) reserve = std::malloc(kReserve);
  reportline.reserve(1024);
  std::set_new_handler(heapexhausted);
}

void* GetMem(std::size_t size) {
  if (size > kHeapSize - con.heapused) RunError(203);
  void* p = ::operator new(size ? size : 1, std::nothrow);
  if (!p) RunError(203);
  con.heapused += size;
  return p;
}

void FreeMem(void* p, std::size_t size) {
  if (!p) return;
  ::operator delete(p);
  con.heapused -= size <= con.heapused ? size : con.heapused;
}

int ParamCount() { return con.args.empty() ? 0 : int(con.args.size()) - 1; }

std::string ParamStr(int i) {
  if (i < 0 || i >= int(con.args.size())) return "";
  std::string s = con.args[std::size_t(i)];
  if (s.size() > 255) s.resize(255);  // a Pascal string holds 255 characters
  return s;
}

void Halt(int code) {
  catchup();
  present();
  con.backend->restore();
  con.backend->exitprocess(code);
  std::_Exit(code);  // a backend always ends the process; never reached
}

const char* errortext(int code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Path not found";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 6: return "Invalid file handle";
    case 100: return "Disk read error";
    case 101: return "Disk write error";
    case 102: return "File not assigned";
    case 103: return "File not open";
    case 104: return "File not open for input";
    case 105: return "File not open for output";
    case 203: return "Heap overflow error";
    case 204: return "Invalid pointer operation";
    default: return "Runtime error";
  }
}

void RunError(int code, const std::string& filename) {
  con.backend->restore();
  // Built in room taken beforehand, so that the report of an exhausted
  // heap needs no memory.
  std::string& line = reportline;
  char head[64];
  std::snprintf(head, sizeof head, "Runtime error %d: %s", code, errortext(code));
  line.assign(head);
  if (!filename.empty()) {
    // The name as the operating system was given it, in the user's
    // encoding; whatever it holds, no control code reaches the terminal.
    std::string shown;
    const std::string name = localefromcp437(filename);
    for (byte c : bytesof(name)) shown += (c < 32 || c == 127) ? '?' : char(c);
    line += " (" + shown + ")";
  }
  con.backend->errorline(line);
  con.backend->exitprocess(code);
  std::_Exit(code);  // a backend always ends the process; never reached
}
