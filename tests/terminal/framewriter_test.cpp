// The frame writer byte for byte, on real terminfo entries: xterm-256color
// (256 colours, back-colour erase, auto margins that can be switched off)
// and linux (8 colours, no alternate screen), plus variants of them.
#define NCURSES_NOMACROS 1
#include "terminal/framewriter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <cstring>
#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <thread>
#include <unistd.h>

#include "base/cp437.h"
#include "support/picture.h"
#include "support/vtscreen/vtscreen.h"
#include "terminal/smallnotice.h"
#include "terminal/writeall.h"

namespace {

TermCaps capsfor(const char* term) {
  int fd = open("/dev/null", O_WRONLY);
  int err = 0;
  TermCaps t;
  if (setupterm(const_cast<char*>(term), fd, &err) == OK) {
    t = TermCaps::fromterminfo();
    del_curterm(cur_term);
  }
  close(fd);
  return t;
}

const TermCaps& xterm() {
  static const TermCaps t = capsfor("xterm-256color");
  return t;
}
const TermCaps& linuxcons() {
  static const TermCaps t = capsfor("linux");
  return t;
}

std::array<bool, 256> allutf8() {
  std::array<bool, 256> a;
  a.fill(true);
  return a;
}

// Grey on blue, all blank: the screen the cases start from.
Frame base() {
  Frame f;
  for (int i = 0; i < 2000; ++i) f.cells[std::size_t(2 * i)] = ' ', f.cells[std::size_t(2 * i + 1)] = 0x17;
  return f;
}

void put(Frame& f, int row, int col, const std::string& text, byte at) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    std::size_t i = std::size_t(row * 80 + col) + k;
    f.cells[2 * i] = byte(text[k]);
    f.cells[2 * i + 1] = at;
  }
}

// A writer that has drawn base() on an 80 x 25 terminal.
struct Drawn {
  FrameWriter w;
  std::string first;
  Drawn(const TermCaps& caps, Depth d) : w(caps, d, allutf8()) {
    w.resize(25, 80);
    w.frame(base(), first);
  }
  std::string next(const Frame& f) {
    std::string out;
    w.frame(f, out);
    return out;
  }
};

// The terminal after `bytes`, read back as cells.
VtScreen shown(const std::string& bytes, int rows = 25, int cols = 80) {
  VtScreen s(rows, cols);
  s.feed(bytes);
  return s;
}

// What the eye tells apart in a cell: a blank's foreground is unseen
// (unless underlined or reversed), so an erased blank and a written one
// look the same.
std::string look(const VtCell& c) {
  std::string s = "'";
  appendutf8(s, c.ch);
  s += "'";
  bool blank = c.ch == U' ' && !(c.pen.flags & (8 | 32));
  if (!blank) s += " fg " + std::to_string(c.pen.fg) + " flags " + std::to_string(c.pen.flags);
  return s + " bg " + std::to_string(c.pen.bg);
}

// Every look on the terminal with the number of cells that have it.
std::string looks(const VtScreen& t) {
  std::map<std::string, int> n;
  for (const VtCell& c : t.cells()) ++n[look(c)];
  std::string out;
  for (const auto& [l, k] : n) out += std::to_string(k) + " x " + l + "\n";
  return out;
}

// The cells where two terminals look different, one line each; "" when
// they look the same.
std::string differences(const VtScreen& a, const VtScreen& b) {
  std::string out;
  for (int r = 0; r < a.rows(); ++r)
    for (int c = 0; c < a.cols(); ++c)
      if (look(a.at(r, c)) != look(b.at(r, c)))
        out += "row " + std::to_string(r + 1) + " column " + std::to_string(c + 1) + ": " +
               look(a.at(r, c)) + " against " + look(b.at(r, c)) + "\n";
  return out;
}

// The bytes of `f` drawn whole, as the first frame of a new writer.
std::string whole(const TermCaps& caps, Depth d, const Frame& f) {
  FrameWriter w(caps, d, allutf8());
  w.resize(25, 80);
  std::string out;
  w.frame(f, out);
  return out;
}

#define NEED_TERMINFO(caps) \
  if ((caps).cup.empty()) GTEST_SKIP() << "terminfo entry missing"

TEST(FrameWriter, FirstFrameClearsThenErasesEachRowInItsColour) {
  NEED_TERMINFO(xterm());
  Drawn d(xterm(), Depth::Colours256);
  // One SGR, then each row blanked by erase-to-end in the row's colour;
  // the column stays 1, so a vertical move (the shorter of VPA and CUD)
  // reaches the next row.
  std::string want = "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[38;5;248;48;5;19m\x1b[K";
  for (int r = 2; r <= 25; ++r) want += (r < 10 ? "\x1b[" + std::to_string(r) + "d" : "\x1b[1B") + "\x1b[K";
  want += "\x1b[?25l";
  EXPECT_EQ(d.first, want);
  EXPECT_EQ(d.next(base()), "") << "nothing changed, nothing sent";
  // On the terminal: every cell a blank on blue.
  EXPECT_EQ(looks(shown(d.first)), "2000 x ' ' bg 19\n");
}

TEST(FrameWriter, FirstFrameAfterAResizeCentresAndKeepsTheMarginsPlain) {
  NEED_TERMINFO(xterm());
  Drawn d(xterm(), Depth::Colours256);
  d.w.resize(27, 84);  // one row and two columns of margin
  std::string want = "\x1b(B\x1b[m\x1b[H\x1b[2J";
  for (int r = 0; r < 25; ++r) {
    want += "\x1b[" + std::to_string(r + 2) + ";3H";
    if (r == 0) want += "\x1b[38;5;248;48;5;19m";
    want += std::string(80, ' ');  // no erase: it would colour the margin
  }
  std::string bytes = d.next(base());
  EXPECT_EQ(bytes, want);
  // On the terminal: blue in the middle, the margins in its own colours.
  VtScreen t = shown(bytes, 27, 84);
  EXPECT_EQ(looks(t), "268 x ' ' bg -1\n2000 x ' ' bg 19\n");
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(look(t.at(r, 2)) + look(t.at(r, 81)), "' ' bg 19' ' bg 19");
}

TEST(FrameWriter, SmallChangesByteForByte) {
  NEED_TERMINFO(xterm());
  NEED_TERMINFO(linuxcons());
  struct Case {
    const char* what;
    std::function<void(Frame&)> change;
    std::string xterm, console;  // after base(), cursor at row 25 column 1
  };
  const Case cases[] = {
      {"a first letter in white, mid-row",
       [](Frame& f) {
         put(f, 5, 1, "E", 0x1F);
         put(f, 5, 2, "dit", 0x17);
       },
       "\x1b[6;2H\x1b[38;5;231mE\x1b[38;5;248mdit", "\x1b[6;2H\x1b[1mE\x1b[22mdit"},
      {"black on light grey: both colours in one SGR",
       [](Frame& f) { put(f, 4, 7, "Edit", 0x70); },
       "\x1b[5;8H\x1b[38;5;16;48;5;248mEdit", "\x1b[5;8H\x1b[30;47mEdit"},
      {"two changes with a short gap: the gap is written again",
       [](Frame& f) { put(f, 3, 0, "ab c", 0x17); },
       "\x1b[4d" "ab c", "\x1b[4d" "ab c"},
      {"two changes with a long gap of blanks: one move",
       [](Frame& f) {
         put(f, 3, 0, "x", 0x17);
         put(f, 3, 40, "y", 0x17);
       },
       "\x1b[4dx\x1b[41Gy", "\x1b[4dx\x1b[41Gy"},
      {"a run of blanks in a new colour to the end of the row: erased",
       [](Frame& f) { put(f, 10, 0, std::string(80, ' '), 0x4F); },
       "\x1b[11d\x1b[38;5;231;48;5;124m\x1b[K", "\x1b[11d\x1b[41m\x1b[K"},
      {"a long run of blanks before a frame line: erased, then the line",
       [](Frame& f) {
         put(f, 12, 0, std::string(79, ' '), 0x4F);
         put(f, 12, 79, "\xB3", 0x4F);
       },
       "\x1b[13d\x1b[38;5;231;48;5;124m\x1b[K\x1b[80G\xE2\x94\x82",
       "\x1b[13d\x1b[41m\x1b[K\x1b[80G\x1b[1m\xE2\x94\x82"},
      {"the last column of the last row, auto margins off around it",
       [](Frame& f) { put(f, 24, 79, "Z", 0x17); },
       "\x1b[80G\x1b[?7lZ\x1b[?7h", "\x1b[80G\x1b[?7lZ\x1b[?7h"},
      {"a box glyph goes out as UTF-8",
       [](Frame& f) { put(f, 0, 0, "\xC9\xCD", 0x17); },
       "\x1b[H\xE2\x95\x94\xE2\x95\x90", "\x1b[H\xE2\x95\x94\xE2\x95\x90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame f = base();
    c.change(f);
    Drawn x(xterm(), Depth::Colours256), l(linuxcons(), Depth::Colours8);
    std::string xbytes = x.next(f), lbytes = l.next(f);
    EXPECT_EQ(xbytes, c.xterm);
    EXPECT_EQ(lbytes, c.console);
    EXPECT_EQ(x.next(f), "") << "the writer keeps what it sent";
    // On the terminal the change looks as the frame drawn whole does, and
    // shows the frame's characters.
    VtScreen xt = shown(x.first + xbytes), lt = shown(l.first + lbytes);
    EXPECT_EQ(differences(xt, shown(whole(xterm(), Depth::Colours256, f))), "");
    EXPECT_EQ(differences(lt, shown(whole(linuxcons(), Depth::Colours8, f))), "");
    EXPECT_PICTURE(xt.text(), picture(f));
    EXPECT_PICTURE(lt.text(), picture(f));
  }
}

TEST(FrameWriter, ThePenCarriesOverFrames) {
  NEED_TERMINFO(xterm());
  Drawn d(xterm(), Depth::Colours256);
  Frame f = base();
  put(f, 4, 7, "Edit", 0x70);
  EXPECT_EQ(d.next(f), "\x1b[5;8H\x1b[38;5;16;48;5;248mEdit");
  // The next frame writes in the same colours: no SGR at all. The cursor
  // is still after "Edit", so the move is relative.
  put(f, 4, 13, "X", 0x70);
  EXPECT_EQ(d.next(f), "\x1b[2CX");
  // Where fg and bg share a colour number, each is its own state.
  put(f, 4, 15, "Y", 0x77);
  std::string last = d.next(f);
  EXPECT_EQ(last, "\x1b[C\x1b[38;5;248mY");
  VtScreen t = shown(d.first + "\x1b[5;8H\x1b[38;5;16;48;5;248mEdit" "\x1b[2CX" + last);
  EXPECT_EQ(differences(t, shown(whole(xterm(), Depth::Colours256, f))), "");
  EXPECT_EQ(look(t.at(4, 15)), "'Y' fg 248 flags 0 bg 248");
}

TEST(FrameWriter, OlderColourCapabilitiesCountInThePcOrder) {
  NEED_TERMINFO(linuxcons());
  TermCaps caps = linuxcons();
  caps.setaf.clear(), caps.setab.clear();
  caps.setf = "\x1b[3%p1%dm", caps.setb = "\x1b[4%p1%dm";  // as setaf, but BGR
  Drawn d(caps, Depth::Colours8);
  // Blue background: ANSI 4, PC 1; red foreground: ANSI 1, PC 4.
  Frame f = base();
  put(f, 0, 0, "R", 0x14);
  EXPECT_EQ(d.next(f), "\x1b[H\x1b[34mR");
  EXPECT_NE(d.first.find("\x1b[37;41m"), std::string::npos) << d.first;  // grey on blue
}

TEST(FrameWriter, BottomRightWithoutSwitchableMarginsIsInsertedFromTheLeft) {
  NEED_TERMINFO(linuxcons());
  TermCaps caps = linuxcons();
  caps.smam.clear(), caps.rmam.clear();
  Drawn d(caps, Depth::Colours8);
  Frame f = base();
  put(f, 24, 79, "Z", 0x17);
  // Z in column 79, back one, insert a blank (Z moves to column 80), then
  // column 79's own blank.
  std::string bytes = d.next(f);
  EXPECT_EQ(bytes, "\x1b[79GZ\b\x1b[@ ");
  VtScreen t = shown(d.first + bytes);
  EXPECT_PICTURE(t.text(), picture(f));
  EXPECT_EQ(look(t.at(24, 79)), "'Z' fg 7 flags 0 bg 4");
  EXPECT_EQ(look(t.at(24, 78)), "' ' bg 4");
}

TEST(FrameWriter, CursorShownInItsShapeThenHidden) {
  NEED_TERMINFO(xterm());
  NEED_TERMINFO(linuxcons());
  Frame f = base();
  f.cursorvisible = true, f.cursorrow = 5, f.cursorcol = 30, f.cursorstart = 6;  // underline shape
  Frame ins = f;
  ins.cursorstart = 0;  // the insert shape
  Frame hidden = f;
  hidden.cursorvisible = false;

  TermCaps plain = xterm();
  plain.ss.clear(), plain.se.clear();
  Drawn x(plain, Depth::Colours256);
  std::string shows = x.next(f);
  EXPECT_EQ(shows, "\x1b[6;31H\x1b[?12l\x1b[?25h");
  VtScreen t = shown(x.first + shows);
  EXPECT_EQ(t.row(), 5);
  EXPECT_EQ(t.col(), 30);
  EXPECT_EQ(x.next(ins), "\x1b[?12;25h") << "no shape capability: the very visible cursor stands in";
  EXPECT_EQ(x.next(hidden), "\x1b[?25l");

  // With a shape capability (DECSCUSR), the shape follows the frame.
  TermCaps shaped = xterm();
  shaped.ss = "\x1b[%p1%d q", shaped.se = "\x1b[0 q";
  Drawn s(shaped, Depth::Colours256);
  EXPECT_EQ(s.next(f), "\x1b[6;31H\x1b[?12l\x1b[?25h\x1b[4 q");
  EXPECT_EQ(s.next(ins), "\x1b[2 q");
  EXPECT_EQ(s.next(hidden), "\x1b[?25l");
  std::string out;
  s.w.leave(out);
  EXPECT_EQ(out, "\x1b(B\x1b[m\x1b[?12l\x1b[?25h\x1b[0 q") << "plain pen, cursor back, shape reset";

  // The linux console: its very visible cursor stands in for the insert shape.
  Drawn l(linuxcons(), Depth::Colours8);
  EXPECT_EQ(l.next(ins), "\x1b[6;31H\x1b[?25h\x1b[?8c");
  EXPECT_EQ(l.next(f), "\x1b[?25h\x1b[?0c");
}

// GNU screen's entries (also the TERM of many tmux set-ups) have no shape
// capability, and their cvvis only changes the look: the cursor is shown
// with cnorm whenever the screen says so, cvvis added for the insert shape.
TEST(FrameWriter, CursorShownOnScreensEntriesAfterAHiddenFrame) {
  for (const char* term : {"screen", "screen-256color"}) {
    SCOPED_TRACE(term);
    TermCaps caps = capsfor(term);
    NEED_TERMINFO(caps);
    Frame f = base();
    f.cursorvisible = true, f.cursorrow = 5, f.cursorcol = 30, f.cursorstart = 6;
    Frame ins = f;
    ins.cursorstart = 0;
    Frame hidden = f;
    hidden.cursorvisible = false;
    Drawn d(caps, Depth::Colours8);
    EXPECT_EQ(d.next(f), "\x1b[6;31H\x1b[34h\x1b[?25h");
    EXPECT_EQ(d.next(hidden), "\x1b[?25l");
    EXPECT_EQ(d.next(ins), "\x1b[34h\x1b[?25h\x1b[34l") << "shown, then very visible";
    EXPECT_EQ(d.next(hidden), "\x1b[?25l");
    EXPECT_EQ(d.next(f), "\x1b[34h\x1b[?25h");
  }
}

// A VT100 cannot hide the cursor: a hidden one is parked in the
// bottom-right cell. Its pen goes back with the shortest reset, ESC[m.
TEST(FrameWriter, OnAVt100TheHiddenCursorIsParkedAndTheResetIsShortest) {
  TermCaps caps = capsfor("vt100");
  NEED_TERMINFO(caps);
  ASSERT_TRUE(caps.civis.empty());
  Frame f = base();
  put(f, 3, 10, "a", 0x0F);  // bright: bold
  put(f, 3, 11, "b", 0x07);  // plain
  f.cursorvisible = false;
  std::string out = whole(caps, Depth::Mono, f);
  VtScreen t = shown(out);
  EXPECT_EQ(t.row(), 24);
  EXPECT_EQ(t.col(), 79);
  EXPECT_NE(out.find("\x1b[1ma\x1b[mb"), std::string::npos) << out;
  EXPECT_EQ(out.find("\x1b[0m"), std::string::npos) << out;
  // A shown cursor goes where the frame puts it.
  f.cursorvisible = true, f.cursorrow = 2, f.cursorcol = 7;
  t = shown(whole(caps, Depth::Mono, f));
  EXPECT_EQ(t.row(), 2);
  EXPECT_EQ(t.col(), 7);
}

// While the cursor stays hidden it rests where the drawing ended: no park
// per frame, and the next frame's move starts from there. It is parked
// again when a shown cursor is hidden.
TEST(FrameWriter, OnAVt100TheCursorIsParkedWhenItIsHiddenNotAfterEveryFrame) {
  TermCaps caps = capsfor("vt100");
  NEED_TERMINFO(caps);
  Frame f = base();
  f.cursorvisible = false;
  FrameWriter w(caps, Depth::Mono, allutf8());
  w.resize(25, 80);
  std::string bytes;
  w.frame(f, bytes);
  auto next = [&](const Frame& g) {
    std::string out;
    w.frame(g, out);
    bytes += out;
    return out;
  };
  put(f, 3, 10, "a", 0x07);
  EXPECT_EQ(next(f), "\x1b[4;11Ha");
  put(f, 3, 16, "b", 0x07);
  EXPECT_EQ(next(f), "\x1b[5Cb") << "from where the last frame ended";
  EXPECT_EQ(shown(bytes).col(), 17);
  f.cursorvisible = true, f.cursorrow = 10, f.cursorcol = 4;
  EXPECT_EQ(next(f), "\x1b[11;5H");
  f.cursorvisible = false;
  put(f, 10, 4, "c", 0x07);
  EXPECT_EQ(next(f), "c\x1b[25;80H") << "hidden: it leaves the place it was shown at";
  VtScreen t = shown(bytes);
  EXPECT_EQ(t.row(), 24);
  EXPECT_EQ(t.col(), 79);
}

// A visible cursor goes back into its field the shortest way: a few
// backspaces, else CUB.
TEST(FrameWriter, TheCursorGoesBackIntoItsFieldTheShortestWay) {
  NEED_TERMINFO(xterm());
  TermCaps vt100 = capsfor("vt100");
  NEED_TERMINFO(vt100);
  struct Case {
    const char* text;
    std::string xterm, vt100;
  } cases[] = {
      {"10 ", "\x1b[38;5;16;48;5;248m10 \b\b\b", "\x1b[7m10 \b\b\b"},
      {"Title", "\x1b[38;5;16;48;5;248mTitle\x1b[5D", "\x1b[7mTitle\x1b[5D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Frame f = base();
    f.cursorvisible = true, f.cursorrow = 5, f.cursorcol = 30;
    Drawn x(xterm(), Depth::Colours256), v(vt100, Depth::Mono);
    std::string before = x.first + x.next(f);  // the cursor in the field
    v.next(f);
    put(f, 5, 30, c.text, 0x70);
    std::string xbytes = x.next(f), vbytes = v.next(f);
    EXPECT_EQ(xbytes, c.xterm);
    EXPECT_EQ(vbytes, c.vt100);
    VtScreen t = shown(before + xbytes);
    EXPECT_EQ(t.row(), 5);
    EXPECT_EQ(t.col(), 30);
  }
}

// A menu's bar in a window with a border, a shadow and the screen beyond:
// erasing its blanks to the end of the row would wipe those three and
// they would have to be drawn again, so the blanks are written. Where the
// blanks reach the end of the row, the erase stays.
TEST(FrameWriter, BlanksBeforeABorderAreWrittenNotErased) {
  NEED_TERMINFO(xterm());
  NEED_TERMINFO(linuxcons());
  Frame f = base();
  for (int r : {4, 5}) {
    put(f, r, 2, std::string(73, ' '), 0x1E);  // the window's inside
    put(f, r, 35, "Item", 0x1E);
    put(f, r, 75, "\xBA", 0x1F);                // its border
    put(f, r, 76, "  ", 0x08);                  // the shadow
    put(f, r, 78, "  ", 0x07);                  // the screen
  }
  Drawn x(xterm(), Depth::Colours256), l(linuxcons(), Depth::Colours8);
  std::string xbytes = x.first + x.next(f), lbytes = l.first + l.next(f);
  put(f, 4, 2, std::string(73, ' '), 0x70);  // the bar on the first row
  put(f, 4, 35, "Item", 0x70);
  std::string xbar = x.next(f), lbar = l.next(f);
  EXPECT_EQ(xbar, "\x1b[5;3H\x1b[38;5;16;48;5;248m" + std::string(33, ' ') + "Item" + std::string(36, ' '));
  EXPECT_EQ(lbar, "\x1b[5;3H\x1b[30;47m" + std::string(33, ' ') + "Item" + std::string(36, ' '));
  EXPECT_EQ(differences(shown(xbytes + xbar), shown(whole(xterm(), Depth::Colours256, f))), "");
  EXPECT_EQ(differences(shown(lbytes + lbar), shown(whole(linuxcons(), Depth::Colours8, f))), "");
  // Blank to the end of the row: erased.
  put(f, 6, 2, std::string(78, ' '), 0x70);
  EXPECT_EQ(x.next(f), "\x1b[7;3H\x1b[K");
}

TEST(FrameWriter, MonochromeLooksAndSwitchingThemOff) {
  NEED_TERMINFO(xterm());
  FrameWriter w(xterm(), Depth::Mono, allutf8());
  w.resize(25, 80);
  Frame f;  // all zero: invisible blanks, the cleared screen as it is
  std::string out;
  w.frame(f, out);
  EXPECT_EQ(out, "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[?25l");
  put(f, 0, 0, "ab", 0x70);  // reverse
  put(f, 0, 2, "c", 0x01);   // underline
  put(f, 0, 3, "d", 0x0F);   // bright
  put(f, 0, 4, "e", 0x07);   // plain
  std::string first = out;
  out.clear();
  w.frame(f, out);
  // Starting again from the reset is shorter than switching off one by one.
  EXPECT_EQ(out, "\x1b[7mab\x1b[0;4mc\x1b[0;1md\x1b[me") << "the cursor is at home already";
  // On the terminal: reverse, underline, bold, plain.
  VtScreen t = shown(first + out);
  EXPECT_EQ(look(t.at(0, 0)) + " | " + look(t.at(0, 1)) + " | " + look(t.at(0, 2)) + " | " +
                look(t.at(0, 3)) + " | " + look(t.at(0, 4)) + " | " + look(t.at(0, 5)),
            "'a' fg -1 flags 32 bg -1 | 'b' fg -1 flags 32 bg -1 | 'c' fg -1 flags 8 bg -1 | "
            "'d' fg -1 flags 1 bg -1 | 'e' fg -1 flags 0 bg -1 | ' ' bg -1");
}

TEST(FrameWriter, ForgottenScreenIsDrawnWhole) {
  NEED_TERMINFO(xterm());
  Drawn d(xterm(), Depth::Colours256);
  d.w.forget();  // say a write was cut short
  EXPECT_EQ(d.next(base()), d.first);
}

TEST(FrameWriter, NoticeAndClearedScreenOnTheLinuxConsole) {
  NEED_TERMINFO(linuxcons());
  FrameWriter w(linuxcons(), Depth::Colours8, allutf8());
  w.resize(5, 20);
  std::string out;
  w.notice({"one", "three"}, out);
  EXPECT_EQ(out, "\x1b[m\x0f\x1b[H\x1b[J\x1b[2;9Hone\x1b[3;8Hthree\x1b[?25l\x1b[?1c");
  EXPECT_EQ(shown(out, 5, 20).text(),
            "                    \n"
            "        one         \n"
            "       three        \n"
            "                    \n"
            "                    \n");
  out.clear();
  w.clearscreen(out);
  EXPECT_EQ(out, "\x1b[m\x0f\x1b[H\x1b[J");
}

// The notice on a terminal that cannot hide the cursor leaves it in the
// bottom-right cell, not after its last line.
TEST(FrameWriter, OnAVt100TheNoticeParksTheCursor) {
  TermCaps caps = capsfor("vt100");
  NEED_TERMINFO(caps);
  FrameWriter w(caps, Depth::Mono, allutf8());
  w.resize(24, 70);
  std::string out;
  w.notice(smallnotice(70, 24, "Quorvane"), out);
  VtScreen t = shown(out, 24, 70);
  EXPECT_NE(t.text().find("Press Esc to quit."), std::string::npos) << t.text();
  EXPECT_EQ(t.row(), 23);
  EXPECT_EQ(t.col(), 69);
}

TEST(SmallNotice, ItsOwnLinesWhenWideAndWrappedToTwentyColumns) {
  EXPECT_EQ(smallnotice(70, 24, "Quorvane"),
            (std::vector<std::string>{"Quorvane needs a terminal of at least", "80 columns x 25 lines.",
                                      "This one is 70 x 24.", "Please make it larger.", "Press Esc to quit."}));
  EXPECT_EQ(smallnotice(70, 24, "This program")[0], "This program needs a terminal of at least");
  std::vector<std::string> narrow = smallnotice(20, 10, "Quorvane");
  EXPECT_EQ(narrow, (std::vector<std::string>{"Quorvane needs a", "terminal of at least", "80 columns x 25",
                                              "lines.", "This one is 20 x 10.", "Please make it", "larger.",
                                              "Press Esc to quit."}));
  for (int cols = 1; cols < 40; ++cols)
    for (const std::string& l : smallnotice(cols, 10, "This program")) EXPECT_LE(int(l.size()), cols) << cols;
}

TEST(WriteAll, WaitsOutAFullTerminalAndReportsACutShortOne) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  fcntl(p[1], F_SETFL, fcntl(p[1], F_GETFL) | O_NONBLOCK);
  std::string big(1 << 20, 'x');
  for (std::size_t i = 0; i < big.size(); i += 997) big[i] = char('a' + i % 26);
  std::string got;
  std::thread reader([&] {
    char buf[4096];
    ssize_t n;
    while ((n = read(p[0], buf, sizeof buf)) > 0) {
      got.append(buf, std::size_t(n));
      usleep(50);
    }
  });
  EXPECT_TRUE(writeall(p[1], big)) << "EAGAIN is waited out";
  close(p[1]);
  reader.join();
  EXPECT_EQ(got, big);
  close(p[0]);

  ASSERT_EQ(pipe(p), 0);
  close(p[0]);
  auto old = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_FALSE(writeall(p[1], "lost"));
  std::signal(SIGPIPE, old);
  close(p[1]);
}

}  // namespace
