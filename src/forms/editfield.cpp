#include "forms/editfield.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "forms/cellwrite.h"
#include "forms/formsstate.h"
#include "forms/numconv.h"
#include "winlib/console/consolestate.h"
#include "winlib/console/crt.h"
#include "winlib/screen.h"

namespace {

constexpr char kEmpty = char(255);  // an empty cell; shows as a blank

enum : byte { kHome = 71, kLeft = 75, kRight = 77, kIns = 82, kDel = 83,
              kCtrlLeft = 115, kCtrlRight = 116 };

// Insert mode shows a half-block cursor (lines 4..7), overwrite an
// underline (6..7).
void setinsertmode(bool on) {
  fm.insertmode = on;
  Regs r;
  r.ax = 0x0100;
  r.cx = on ? 0x0407 : 0x0607;
  con.pc.int10(r);
}

bool isnumber(char type) { return type == 'I' || type == 'R'; }

// The value as the field shows it when not being edited.
std::string shown(const editvalue& v, char type, int width, int decimals) {
  if (type == 'I') return padint(v.i, width);
  if (type == 'R') return realstr(real48todouble(v.r), width, decimals);
  return v.s;
}

// 10^k, but never below 10.
double power10(int k) { return k >= 1 ? std::pow(10.0, k) : 10.0; }

// The cells as the edit starts.
std::string startcells(const editvalue& v, char type, int width, int decimals) {
  std::string text;
  if (type == 'I') {
    if (v.i != 0) text = shown(v, type, width, decimals);
  } else if (type == 'R') {
    if (v.r[0] != 0) text = shown(v, type, width, decimals);
  } else {
    text = v.s;
  }
  if (isnumber(type)) {
    std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
  }
  std::string cells(std::size_t(width), kEmpty);
  cells.replace(0, std::min(text.size(), cells.size()), text, 0, cells.size());
  // Trailing spaces of a padded string become empty cells again.
  if (cells.back() == ' ')
    for (int k = width - 1; k >= 0 && cells[std::size_t(k)] == ' '; --k)
      cells[std::size_t(k)] = kEmpty;
  return cells;
}

// Remove cell k (0-based); an empty cell enters at the end.
void deletecell(std::string& cells, std::size_t k) {
  cells.erase(k, 1);
  cells.push_back(kEmpty);
}

}  // namespace

void beep() {
  Sound(880);
  Delay(150);
  NoSound();
}

void editfield(editvalue& value, char fieldtype, int16 width, int16 decimals, int16& exitcode,
               byte editattr, byte normattr) {
  const int w = width < 1 ? 1 : (width > 80 ? 80 : width);
  const char type = isnumber(fieldtype) ? fieldtype : 'S';
  const int x0 = WhereX(), y0 = WhereY();
  std::string cells = startcells(value, type, w, decimals);
  int pos = 1;
  auto showfield = [&] {
    GotoXY(x0, y0);
    writecells(cells);
  };

  for (;;) {
    con.TextAttr = editattr;
    showfield();
    int code = -1;
    while (code < 0) {
      if (pos < 1) {
        pos = 1;
        beep();
      } else if (pos > w) {
        pos = w;
        beep();
      }
      GotoXY(x0 + pos - 1, y0);
      char ch, scan;
      getkey(ch, scan);
      if (ch == 0) {
        switch (byte(scan)) {
          case kLeft: --pos; break;
          case kRight: ++pos; break;
          case kIns: setinsertmode(!fm.insertmode); break;
          case kDel:
            deletecell(cells, std::size_t(pos - 1));
            showfield();
            break;
          case kCtrlLeft:
            if (pos == 1) beep();
            else pos = 1;
            break;
          case kCtrlRight: {
            std::size_t last = cells.find_last_not_of(kEmpty);
            if (last == std::string::npos) pos = 1;
            else pos = int(last) + 1 == w ? w : int(last) + 2;
            break;
          }
          default: code = byte(scan);
        }
        continue;
      }
      switch (ch) {
        case 27: code = 0; break;
        case 13: code = 1; break;
        case 8:
          if (pos > 1) {
            deletecell(cells, std::size_t(pos - 2));
            showfield();
            --pos;
          } else {
            beep();
          }
          break;
        default:  // any other character, control codes included
          if (fm.insertmode) {
            cells.insert(std::size_t(pos - 1), 1, ch);
            cells.pop_back();
            ++pos;
            showfield();
          } else {
            writecell(byte(ch));
            cells[std::size_t(pos - 1)] = ch;
            ++pos;
          }
          if (pos > w) code = 2;
      }
    }

    // Leaving: a number's text must be whole and must convert.
    std::string text;
    if (isnumber(type)) {
      std::size_t lead = cells.find_first_not_of(kEmpty);
      if (lead == std::string::npos) lead = cells.size();
      cells.erase(0, lead);
      cells.append(lead, kEmpty);
      if (cells[0] == kEmpty) cells[0] = '0';
      std::size_t p = cells.find(kEmpty);
      if (p != std::string::npos) {
        std::size_t stray = cells.find_first_not_of(kEmpty, p);
        if (stray != std::string::npos) {
          beep();
          pos = int(stray);  // the empty cell just before, 1-based
          continue;
        }
      }
      text = cells.substr(0, p);
    }
    if (fm.insertmode) setinsertmode(false);
    if (type == 'I') {
      intconv c = textint(text);
      if (!c.ok) {
        beep();
        pos = c.errpos;
        continue;
      }
      value.i = int16(word(std::uint32_t(c.value) & 0xFFFF));
    } else if (type == 'R') {
      realconv c = textreal(text);
      if (!c.ok) {
        beep();
        pos = c.errpos;
        continue;
      }
      double v = real48todouble(c.value);
      if (decimals > 0 &&
          !(-power10(w - decimals - 2) < v && v < power10(w - decimals - 1))) {
        beep();
        pos = 1;
        continue;
      }
      value.r = c.value;
    } else {
      for (char& c : cells)
        if (c == kEmpty) c = ' ';
      value.s = cells;
    }
    GotoXY(x0, y0);
    con.TextAttr = normattr;
    writecells(shown(value, type, w, decimals));
    GotoXY(x0, y0);
    exitcode = int16(code);
    return;
  }
}
