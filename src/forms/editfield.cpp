#include "forms/editfield.h"

#include <algorithm>

#include "base/keycodes.h"
#include "forms/cellwrite.h"
#include "forms/formsstate.h"
#include "console/console.h"
#include "console/crt.h"
#include "winlib/screen.h"

namespace {

constexpr char kEmpty = char(255);  // an empty cell; shows as a blank

using scancode::kLeft, scancode::kRight, scancode::kIns, scancode::kDel, scancode::kCtrlLeft, scancode::kCtrlRight;

// Insert mode shows a half-block cursor (lines 4..7), overwrite an
// underline (6..7).
void setinsertmode(bool on) {
  fm.insertmode = on;
  if (on)
    setcursorshape(4, 7);
  else
    setcursorshape(6, 7);
}

// The cells as the edit starts: a number from the first cell, a zero none.
std::string startcells(const editvalue& v, const editkind& kind, int width, int decimals) {
  std::string text;
  if (!kind.iszero(v)) text = kind.shown(v, width, decimals);
  if (kind.number) {
    std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
  }
  std::string cells(std::size_t(width), kEmpty);
  cells.replace(0, std::min(text.size(), cells.size()), text, 0, cells.size());
  // The run of spaces that ends in the last cell (the padding of a stored
  // string) becomes empty cells again.
  for (int k = width - 1; k >= 0 && cells[std::size_t(k)] == ' '; --k)
    cells[std::size_t(k)] = kEmpty;
  return cells;
}

// Remove cell k (0-based); an empty cell enters at the end.
void deletecell(std::string& cells, std::size_t k) {
  cells.erase(k, 1);
  cells.push_back(kEmpty);
}

// The field while it is edited: its cells, the cursor's cell, its place.
struct Line {
  std::string cells;
  int pos = 1;  // 1 .. width, except for a moment before it is checked
  int x0 = 0, y0 = 0, width = 1;
  void show() const {
    GotoXY(x0, y0);
    writecells(cells);
  }
};

// Reads keys and acts on them until one ends the edit; returns its code.
int editkeys(Line& ln) {
  for (;;) {
    if (ln.pos < 1) {
      ln.pos = 1;
      beep();
    } else if (ln.pos > ln.width) {
      ln.pos = ln.width;
      beep();
    }
    GotoXY(ln.x0 + ln.pos - 1, ln.y0);
    char ch, scan;
    getkey(ch, scan);
    if (ch == 0) {
      switch (byte(scan)) {
        case kLeft: --ln.pos; break;
        case kRight: ++ln.pos; break;
        case kIns: setinsertmode(!fm.insertmode); break;
        case kDel:
          deletecell(ln.cells, std::size_t(ln.pos - 1));
          ln.show();
          break;
        case kCtrlLeft:
          if (ln.pos == 1) beep();
          else ln.pos = 1;
          break;
        case kCtrlRight: {
          std::size_t last = ln.cells.find_last_not_of(kEmpty);
          if (last == std::string::npos) ln.pos = 1;
          else ln.pos = int(last) + 1 == ln.width ? ln.width : int(last) + 2;
          break;
        }
        default: return byte(scan);
      }
      continue;
    }
    switch (ch) {
      case keychar::kEsc: return 0;
      case keychar::kEnter: return 1;
      case keychar::kBackspace:
        if (ln.pos > 1) {
          deletecell(ln.cells, std::size_t(ln.pos - 2));
          ln.show();
          --ln.pos;
        } else {
          beep();
        }
        break;
      default:  // any other character, control codes included
        if (fm.insertmode) {
          ln.cells.insert(std::size_t(ln.pos - 1), 1, ch);
          ln.cells.pop_back();
          ++ln.pos;
          ln.show();
        } else {
          writecell(byte(ch));
          ln.cells[std::size_t(ln.pos - 1)] = ch;
          ++ln.pos;
        }
        if (ln.pos > ln.width) return 2;
    }
  }
}

// A number's text moved to cell 1 ('0' when empty), or false with the
// cursor on the empty cell before characters that follow a gap.
bool numbertext(Line& ln, std::string& text) {
  std::size_t lead = ln.cells.find_first_not_of(kEmpty);
  if (lead == std::string::npos) lead = ln.cells.size();
  ln.cells.erase(0, lead);
  ln.cells.append(lead, kEmpty);
  if (ln.cells[0] == kEmpty) ln.cells[0] = '0';
  std::size_t p = ln.cells.find(kEmpty);
  if (p != std::string::npos) {
    std::size_t stray = ln.cells.find_first_not_of(kEmpty, p);
    if (stray != std::string::npos) {
      ln.pos = int(stray);  // 0-based stray is the 1-based cell before it
      return false;
    }
  }
  text = ln.cells.substr(0, p);
  return true;
}

// Converts the edit into `value`; false with the cursor on the fault.
bool takevalue(Line& ln, editvalue& value, const editkind& kind, int decimals) {
  std::string text;
  if (kind.number) {
    if (!numbertext(ln, text)) return false;
  } else {
    text = ln.cells;
    for (char& c : text)
      if (c == kEmpty) c = ' ';
  }
  if (fm.insertmode) setinsertmode(false);  // a gap keeps insert mode, nothing else does
  int errpos = 0;
  if (!kind.take(text, ln.width, decimals, value, errpos)) {
    ln.pos = errpos;
    return false;
  }
  return true;
}

}  // namespace

void beep() {
  Sound(880);
  Delay(150);
  NoSound();
}

void editfield(editvalue& value, char fieldtype, int16 width, int16 decimals, int16& exitcode,
               byte editattr, byte normattr) {
  const editkind& kind = editkindof(fieldtype);
  Line ln;
  ln.width = width < 1 ? 1 : (width > 80 ? 80 : width);
  ln.x0 = WhereX();
  ln.y0 = WhereY();
  ln.cells = startcells(value, kind, ln.width, decimals);
  int code;
  for (;;) {
    settextattr(editattr);
    ln.show();
    code = editkeys(ln);
    // A paste goes no further than the field it was typed into: what did
    // not fit is dropped at once, with one beep (the one a fault in the
    // text gives, when there is one).
    bool dropped = droppaste();
    if (takevalue(ln, value, kind, decimals)) {
      if (dropped) beep();
      break;
    }
    beep();  // the text stays for mending, the cursor on the fault
  }
  GotoXY(ln.x0, ln.y0);
  settextattr(normattr);
  writecells(kind.shown(value, ln.width, decimals));
  GotoXY(ln.x0, ln.y0);
  exitcode = int16(code);
}
