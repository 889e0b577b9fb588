#define NCURSES_NOMACROS 1
#include "terminal/termcaps.h"

#include <curses.h>
#include <term.h>

#include <new>

namespace {

std::string cap(const char* name) { return unpadded(terminfostring(name)); }

bool flag(const char* name) { return tigetflag(name) > 0; }

// An entry of the xterm family ("xterm", "xterm-256color", "xterm-r6"):
// those terminals know bracketed paste even where the entry predates BE.
bool xtermfamily() {
  const char* name = termname();
  return name && std::string(name).rfind("xterm", 0) == 0;
}

}  // namespace

std::string terminfostring(const char* name) {
  char* s = tigetstr(name);
  // tigetstr gives null for an absent capability and (char*)-1 for a name that is not a string
  // capability.
  if (!s || s == reinterpret_cast<char*>(-1)) return "";
  return s;
}

std::string unpadded(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
      std::size_t j = s.find('>', i);
      if (j != std::string::npos) {
        // Leaves i on the '>', which the loop then steps past: "ab$<5>c" becomes "abc". A "$<"
        // that is never closed is kept as text.
        i = j;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

TermCaps TermCaps::fromterminfo() {
  TermCaps t;
  t.cup = cap("cup"), t.home = cap("home"), t.hpa = cap("hpa"), t.vpa = cap("vpa");
  t.cuf = cap("cuf"), t.cuf1 = cap("cuf1"), t.cub = cap("cub"), t.cub1 = cap("cub1");
  t.cud = cap("cud"), t.cuu = cap("cuu"), t.cr = cap("cr");
  t.clear = cap("clear"), t.el = cap("el");
  t.civis = cap("civis"), t.cnorm = cap("cnorm"), t.cvvis = cap("cvvis");
  t.ss = cap("Ss"), t.se = cap("Se");
  if (!t.ss.empty() && t.se.empty()) t.se = "\x1b[0 q";
  t.sgr0 = cap("sgr0"), t.bold = cap("bold"), t.blink = cap("blink");
  t.smul = cap("smul"), t.rev = cap("rev");
  t.setaf = cap("setaf"), t.setab = cap("setab");
  t.setf = cap("setf"), t.setb = cap("setb");
  t.smacs = cap("smacs"), t.rmacs = cap("rmacs"), t.acsc = cap("acsc");
  t.smam = cap("smam"), t.rmam = cap("rmam"), t.ich1 = cap("ich1"), t.ich = cap("ich");
  t.smcup = cap("smcup"), t.rmcup = cap("rmcup");
  // Asked for only where the terminal has it: elsewhere the sequence may
  // mean something else (a VT52 takes "ESC [" as hold screen and prints
  // the rest).
  t.pasteon = cap("BE"), t.pasteoff = cap("BD");
  if (t.pasteon.empty() || t.pasteoff.empty()) {
    t.pasteon = t.pasteoff = "";
    if (xtermfamily()) t.pasteon = "\x1b[?2004h", t.pasteoff = "\x1b[?2004l";
  }
  t.am = flag("am"), t.xenl = flag("xenl"), t.bce = flag("bce");
  int n = tigetnum("colors");
  t.colours = n > 0 ? n : 0;
  return t;
}

std::string TermCaps::expand(const std::string& cap, int a, int b) {
  if (cap.empty()) return "";
  const char* s = tiparm(cap.c_str(), a, b);
  if (!s) {
    // A capability of the terminal's own entry that does not expand: its
    // buffer could not grow, and terminfo would write into the one it
    // failed to get at its next call. An allocation that failed.
    if (std::new_handler h = std::get_new_handler()) h();
    throw std::bad_alloc();
  }
  return unpadded(s);
}
