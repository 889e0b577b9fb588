// What the journeys through the real binary share: the pane read back as
// cells with their colours, waits on a cell's look, typing a form, the
// example window, and the terminal left sane at the end.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/cp437.h"
#include "support/vtscreen/vtscreen.h"
#include "tmux/tmuxsession.h"

#define NEED_TMUX() \
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux or QUORVANE_BIN missing"

namespace journeys {

inline const char* kMenuHint = "Use arrow keys to change selection - Return to select";
inline const char* kFormHint = "F1 - Help    Esc - Exit";
inline const char* kAnyKey = "Press any key to continue...";

// The terminal's colour numbers for the PC colours the journeys use, as
// the 256-colour palette shows them.
enum Xterm { kBlack = 16, kBlue = 19, kGreen = 34, kRed = 124, kGrey = 248, kYellow = 227,
             kWhite = 231 };

// One cell of the pane: its character (UTF-8) and its rendition.
struct Cell {
  std::string ch;  // a blank past the end of a row the capture trimmed
  int fg = -1, bg = -1;  // -1 the terminal's default
  bool bold = false, underline = false, blink = false, reverse = false, hidden = false;
};

// grid[r][c] for row r 1..height and column c 1..width.
using Grid = std::vector<std::vector<Cell>>;

// The pane as `capture-pane -e` gives it, read through the terminal model:
// rows end in a newline, and the rendition carries on from one row to the
// next.
inline Grid parsegrid(const std::string& ansi, int width = 80, int height = 25) {
  std::string bytes;
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] != '\n') bytes += ansi[i];
    else if (i + 1 < ansi.size()) bytes += "\r\n";  // the last one would scroll
  }
  VtScreen vt(height, width);
  vt.feed(bytes);
  Grid g(std::size_t(height + 1), std::vector<Cell>(std::size_t(width + 1)));
  for (int r = 1; r <= height; ++r)
    for (int c = 1; c <= width; ++c) {
      const VtCell& v = vt.at(r - 1, c - 1);
      Cell& cell = g[std::size_t(r)][std::size_t(c)];
      appendutf8(cell.ch, v.ch);
      auto colour = [](int n) { return n >= 0x1000000 ? -2 : n; };  // direct colour: none expected
      cell.fg = colour(v.pen.fg);
      cell.bg = colour(v.pen.bg);
      cell.bold = v.pen.flags & 1;
      cell.underline = v.pen.flags & 8;
      cell.blink = v.pen.flags & 16;
      cell.reverse = v.pen.flags & 32;
      cell.hidden = v.pen.flags & 64;
    }
  return g;
}

inline Grid grid(const TmuxSession& t) { return parsegrid(t.screenansi()); }

// "fg/bg" with the flags after it ("16/248", "d/d rev"); "d" the default.
inline std::string look(const Cell& c) {
  if (c.ch.empty()) return "trimmed";
  auto num = [](int v) { return v == -1 ? std::string("d") : std::to_string(v); };
  std::string s = num(c.fg) + "/" + num(c.bg);
  if (c.bold) s += " bold";
  if (c.underline) s += " ul";
  if (c.blink) s += " blink";
  if (c.reverse) s += " rev";
  if (c.hidden) s += " hidden";
  return s;
}

// The look of `len` cells from (row, col) when they share one, else each
// cell's look.
inline std::string spanlook(const Grid& g, int row, int col, int len) {
  std::string first = look(g[std::size_t(row)][std::size_t(col)]), all;
  bool same = true;
  for (int k = 0; k < len; ++k) {
    std::string l = look(g[std::size_t(row)][std::size_t(col + k)]);
    same = same && l == first;
    all += (k ? " | " : "") + l;
  }
  return same ? first : "mixed: " + all;
}

// The background of `len` cells when they share one, else -99: for blanks,
// whose foreground nobody sees.
inline int spanbg(const Grid& g, int row, int col, int len) {
  int bg = g[std::size_t(row)][std::size_t(col)].bg;
  for (int k = 0; k < len; ++k) {
    const Cell& c = g[std::size_t(row)][std::size_t(col + k)];
    if (c.ch.empty() || c.bg != bg) return -99;
  }
  return bg;
}

// The characters of `len` cells from (row, col); trimmed cells read as blanks.
inline std::string cells(const Grid& g, int row, int col, int len) {
  std::string s;
  for (int k = 0; k < len; ++k) {
    const std::string& ch = g[std::size_t(row)][std::size_t(col + k)].ch;
    s += ch.empty() ? " " : ch;
  }
  return s;
}

// Where `text` first shows (row and column of its first character).
struct Place {
  int row = 0, col = 0;
  bool found() const { return row > 0; }
};
inline Place find(const Grid& g, const std::string& text) {
  for (std::size_t r = 1; r < g.size(); ++r) {
    std::string line;
    std::vector<int> colof;  // byte offset -> column
    for (std::size_t c = 1; c < g[r].size(); ++c) {
      const std::string& ch = g[r][c].ch.empty() ? std::string(" ") : g[r][c].ch;
      for (std::size_t k = 0; k < ch.size(); ++k) colof.push_back(int(c));
      line += ch;
    }
    std::size_t at = line.find(text);
    if (at != std::string::npos) return {int(r), colof[at]};
  }
  return {};
}

// The look of `text` where it first shows, "absent" when it does not.
inline std::string lookof(const Grid& g, const std::string& text) {
  Place p = find(g, text);
  if (!p.found()) return "absent";
  int n = 0;  // characters, not bytes
  for (byte b : bytesof(text)) n += (b & 0xc0) != 0x80;
  return spanlook(g, p.row, p.col, n);
}

// The look of the first character of `text` where it first shows.
inline std::string firstlook(const Grid& g, const std::string& text) {
  Place p = find(g, text);
  return p.found() ? spanlook(g, p.row, p.col, 1) : "absent";
}

// The look of a cell in `fg` on `bg`, as `look` writes it.
inline std::string lk(int fg, int bg) { return std::to_string(fg) + "/" + std::to_string(bg); }

inline std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int k = 0; k < n; ++k) r += s;
  return r;
}

// Poll the pane until `ok` holds for it, for up to `seconds`.
inline bool waituntil(const TmuxSession& t, const std::function<bool(const Grid&)>& ok,
                      double seconds = 15) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (ok(grid(t))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

// Until `text` shows with the look `want`.
inline bool waitlook(const TmuxSession& t, const std::string& text, const std::string& want,
                     double seconds = 15) {
  return waituntil(t, [&](const Grid& g) { return lookof(g, text) == want; }, seconds);
}

// Until the cursor shows on screen column `col`, row `row` (1-based).
inline bool waitcursor(const TmuxSession& t, int col, int row, double seconds = 15) {
  const std::string want = "1 " + std::to_string(col - 1) + "," + std::to_string(row - 1);
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (t.query("#{cursor_flag} #{cursor_x},#{cursor_y}") == want) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}
inline std::string cursorat(const TmuxSession& t) {
  return t.query("flag #{cursor_flag}, column #{cursor_x}+1, row #{cursor_y}+1");
}

// Start the program and get past the splash onto the menu bar.
inline bool startmain(TmuxSession& t) {
  if (!t.start()) return false;
  if (!t.waitfor("monitor in video mode")) return false;
  t.keys("Space");  // ends the splash's wait
  return t.waitfor(kMenuHint);
}

// From the menu bar on Windows: Enter drops the pull-down on Edit Window
// Parameters, Enter again opens the window form on its first field.
inline bool openwindowform(TmuxSession& t) {
  t.keys("Enter");
  if (!t.waitfor("Edit Window Parameters")) return false;
  t.keys("Enter");
  return t.waitfor("Screen background color:");
}

// Overtype the window form's fields 1 to 14 with a small valid window:
// background 1, 10 rows and 30 columns from row 5, column 10, grey on blue
// in a single frame, no shadow, no zoom.
inline void typesmallwindow(TmuxSession& t) {
  for (const char* v : {"1", "5", "10", "10", "30", "7", "1", "7", "1", "1", "0", "0", "0", "0"}) {
    t.keys("DC DC DC");
    t.text(v);
    t.keys("Enter");
  }
}

// Type one value per field, each followed by Enter; "" just passes the
// field. A value that fills its field moves on by itself, so it must not
// be given here for a field as wide as it.
inline void fill(TmuxSession& t, const std::vector<std::string>& values) {
  for (const std::string& v : values) {
    if (!v.empty()) t.text(v);
    t.keys("Enter");
  }
}

// The window form's fields 1 to 29 for the example window: background 1;
// row 5, column 10, 10 rows, 40 columns; text 14 on 1; frame 15 on 1,
// double line; shadow 8 on 0 to the right; zoom; title 2 Main in 15 on 4,
// title 5 Esc in 14 on 1. Field 30 (title 6) comes next.
inline const std::vector<std::string>& examplewindow() {
  static const std::vector<std::string> v = {
      "1", "5", "10", "10", "40", "14", "1", "15", "1", "2", "8", "", "2", "1",  // 1-14
      "", "", "",                                                             // title 1
      "Main", "15", "4",                                                      // title 2
      "", "", "", "", "", "",                                                 // titles 3, 4
      "Esc", "14", "1"};                                                      // title 5
  return v;
}

// The lines joined, each ended by carriage return and line feed.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

inline std::string readfile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Quit from the menu bar with q: the closing window, then status 0.
inline void quitfrombar(TmuxSession& t) {
  t.keys("q");
  EXPECT_TRUE(t.waitfor("Quorvane Code Generator")) << t.screen();
  EXPECT_EQ(t.waitexit(), 0) << t.screen() << t.stderrtext();
  EXPECT_EQ(t.stderrtext(), "");
  expectsane(t);
}

}  // namespace journeys
