// The terminfo capabilities the frame writer builds its bytes from, read
// once from the terminal curses loaded (or set by hand in tests).
#pragma once
#include <string>

struct TermCaps {
  // Cursor motion.
  std::string cup, home, hpa, vpa, cuf, cuf1, cub, cub1, cud, cuu, cr;
  // Erasing: the whole screen (home too) and to the end of the line.
  std::string clear, el;
  // Cursor visibility and shape (Ss/Se: DECSCUSR, an extension).
  std::string civis, cnorm, cvvis, ss, se;
  // Attributes and colours.
  std::string sgr0, bold, blink, smul, rev, setaf, setab;
  std::string setf, setb;  // older colour capabilities, in the PC's own colour order
  // The line-drawing set: switching, and the letters of acsc.
  std::string smacs, rmacs, acsc;
  // Auto margins off and on, and inserting, for the bottom-right cell.
  std::string smam, rmam, ich1, ich;
  // The alternate screen.
  std::string smcup, rmcup;
  // Bracketed paste on and off (BE/BD, extensions), empty where the
  // terminal does not know it.
  std::string pasteon, pasteoff;
  bool am = false;    // auto margins: writing the last column wraps
  bool xenl = false;  // ... only at the next character (deferred wrap)
  bool bce = false;   // erasing fills with the current background
  int colours = 0;

  // The terminal set up by curses (or setupterm), padding marks removed.
  static TermCaps fromterminfo();
  // A parameterised capability expanded; empty when `cap` is.
  static std::string expand(const std::string& cap, int a, int b = 0);
};

// A string capability of the terminal curses loaded, as terminfo has it
// (padding marks kept); empty when it has none.
std::string terminfostring(const char* name);

// `s` without its padding marks ($<5>), for writing it raw.
std::string unpadded(const std::string& s);
