/*
 * Resets the shared window and form state, restarts console and library on a headless backend, and
 * reads frames back as text or attributes.
 */
#include "support/fresh.h"

#include <cstdio>

#include "base/cp437.h"
#include "forms/formsstate.h"
#include "console/consolestate.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

void freshmachine(HeadlessBackend& hb, const std::vector<std::string>& args) {
  // Give back the buffers of windows an earlier run left open.
  for (void*& buf : wl.winbuf) {
    // Freed before the assignment below, which overwrites the pointers held in wl.
    if (buf) ::operator delete(buf);
    buf = nullptr;
  }
  wl = WinLib{};
  fm = Forms{};
  consoleinit(hb, args);
  libinit();
}

Fresh::Fresh(bool mono, std::vector<std::string> args) : hb(mono) { freshmachine(hb, args); }

Frame screen() { return currentframe(); }

std::string rowtext(const Frame& f, int row, int col, int len) {
  std::string s;
  // Stops at column 80, so col 75 with len 10 gives six characters.
  for (int c = col; c < col + len && c <= 80; ++c) s += char(f.ch(row, c));
  return s;
}

std::string dump(const Frame& f) {
  std::string out;
  for (int r = 1; r <= 25; ++r) {
    char num[8];
    std::snprintf(num, sizeof num, "%2d|", r);
    out += num;
    for (int c = 1; c <= 80; ++c) appendutf8(out, cp437glyph(f.ch(r, c)));
    out += "|\n";
  }
  return out;
}

int spanattr(const Frame& f, int row, int col, int len) {
  int a = f.attrib(row, col);
  // With len 0 nothing is compared and the attribute at col is returned.
  for (int c = col; c < col + len; ++c)
    if (f.attrib(row, c) != a) return -1;
  return a;
}


// Only ScriptDone is caught; Halted and other exceptions reach the caller.
bool runs(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const ScriptDone&) {
    return false;
  }
}
