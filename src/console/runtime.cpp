#include "console/runtime.h"

#include <cstdlib>
#include <new>

#include "console/consolestate.h"
#include "console/localetext.h"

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
  std::string s = con.args[i];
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
  std::string line = "Runtime error " + std::to_string(code) + ": " + errortext(code);
  if (!filename.empty()) {
    // The name as the operating system was given it, in the user's
    // encoding; whatever it holds, no control code reaches the terminal.
    std::string shown;
    for (unsigned char c : localefromcp437(filename)) shown += (c < 32 || c == 127) ? '?' : char(c);
    line += " (" + shown + ")";
  }
  con.backend->errorline(line);
  con.backend->exitprocess(code);
  std::_Exit(code);  // a backend always ends the process; never reached
}
