/*
 * Turns a terminal's byte stream into a grid of cells. feed() runs a state machine one byte at a
 * time and keeps its state in members, so an escape sequence or a UTF-8 character may be split
 * between calls. Characters go through put(), which writes a cell at the cursor in the current
 * pen; a finished control sequence goes to csi(), which works from the numbers gathered in
 * params_. Cells lie row after row in one vector, with rows and columns counted from 0, while the
 * sequences count from 1.
 */
#include "support/vtscreen/vtscreen.h"

#include <algorithm>

#include "base/cp437.h"

namespace {

// The DEC special graphics set, as xterm draws it.
char32_t decgraphic(char32_t c) {
  static const char32_t map[] = {U'◆', U'▒', U'␉', U'␌', U'␍', U'␊', U'°', U'±', U'␤', U'␋', U'┘', U'┐',
                                 U'┌', U'└', U'┼', U'⎺', U'⎻', U'─', U'⎼', U'⎽', U'├', U'┤', U'┴', U'┬',
                                 U'│', U'≤', U'≥', U'π', U'≠', U'£', U'·'};
  // The map has one entry for each code from 0x60 to 0x7e: 'q' is 0x71, so entry 17, the
  // horizontal line.
  if (c >= 0x60 && c <= 0x7e) return map[c - 0x60];
  return c;
}

}  // namespace

// Both sizes must be at least 1: put() needs a cell to write, and the clamps in csi() need an
// upper bound that is not below 0. The scroll region starts as the whole screen.
VtScreen::VtScreen(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(std::size_t(rows * cols)), bottom_(rows - 1) {}

// The pen is compared too, so a space erased in a coloured background counts as drawn.
bool VtScreen::blank() const {
  VtCell empty;
  return std::all_of(cells_.begin(), cells_.end(), [&](const VtCell& c) { return c == empty; });
}

std::string VtScreen::text() const {
  std::string s;
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c) appendutf8(s, at(r, c).ch);
    s += '\n';
  }
  return s;
}

// A missing, an omitted (-1) and a zero parameter all give the default, so ESC[0A moves up one row
// as ESC[A does. Where 0 has its own meaning, callers read params_ directly.
int VtScreen::param(std::size_t i, int dflt) const {
  return i < params_.size() && params_[i] > 0 ? params_[i] : dflt;
}

void VtScreen::erase(int r, int c0, int c1) {
  VtCell blank;
  blank.pen.bg = rendition_.bg;  // erasing takes the current background
  // Columns are clamped here, so a caller may pass an end beyond the row; the row is not checked
  // and must be valid.
  for (int c = std::max(c0, 0); c < std::min(c1, cols_); ++c) cells_[std::size_t(r * cols_ + c)] = blank;
}

// Both margins are inclusive. Rows are copied from the top down, so each is read before it is
// overwritten; scrolldown() goes the other way for the same reason.
void VtScreen::scrollup(int top, int bottom, int n) {
  for (int i = 0; i < n; ++i) {
    for (int r = top; r < bottom; ++r)
      std::copy_n(cells_.begin() + (r + 1) * cols_, cols_, cells_.begin() + r * cols_);
    erase(bottom, 0, cols_);
  }
}

void VtScreen::scrolldown(int top, int bottom, int n) {
  for (int i = 0; i < n; ++i) {
    for (int r = bottom; r > top; --r)
      std::copy_n(cells_.begin() + (r - 1) * cols_, cols_, cells_.begin() + r * cols_);
    erase(top, 0, cols_);
  }
}

void VtScreen::linefeed() {
  // The column stays as it is. Below the region, a cursor on the last row neither moves nor
  // scrolls.
  if (row_ == bottom_) scrollup(top_, bottom_, 1);
  else if (row_ < rows_ - 1) ++row_;
}

void VtScreen::put(char32_t c) {
  bool graphics = shifted_ ? g1graphics_ : g0graphics_;
  if (graphics) c = decgraphic(c);
  // The wrap is delayed: writing the last column leaves the cursor there, and the next character
  // moves it on. Filling the last row therefore does not scroll by itself. With autowrap off, the
  // last column is overwritten instead.
  if (wrapnext_ && autowrap_) {
    col_ = 0;
    linefeed();
  }
  wrapnext_ = false;
  cells_[std::size_t(row_ * cols_ + col_)] = VtCell{c, rendition_};
  // Kept after the graphics mapping; repeating it through put() is harmless, since a mapped
  // character lies outside the range that decgraphic() changes.
  last_ = c;
  if (col_ == cols_ - 1) wrapnext_ = true;
  else ++col_;
}

void VtScreen::sgr() {
  // ESC[m has no parameters and means a full reset, the same as ESC[0m.
  if (params_.empty()) params_.push_back(0);
  for (std::size_t i = 0; i < params_.size(); ++i) {
    int p = params_[i] < 0 ? 0 : params_[i];
    if (p == 0) rendition_ = VtPen{};
    else if (p == 1) rendition_.flags |= 1;
    else if (p == 2) rendition_.flags |= 2;
    else if (p == 3) rendition_.flags |= 4;
    else if (p == 4) rendition_.flags |= 8;
    else if (p == 5) rendition_.flags |= 16;
    else if (p == 7) rendition_.flags |= 32;
    else if (p == 8) rendition_.flags |= 64;
    else if (p == 22) rendition_.flags &= ~3u;
    else if (p == 23) rendition_.flags &= ~4u;
    else if (p == 24) rendition_.flags &= ~8u;
    else if (p == 25) rendition_.flags &= ~16u;
    else if (p == 27) rendition_.flags &= ~32u;
    else if (p == 28) rendition_.flags &= ~64u;
    else if (p >= 30 && p <= 37) rendition_.fg = p - 30;
    else if (p >= 40 && p <= 47) rendition_.bg = p - 40;
    else if (p >= 90 && p <= 97) rendition_.fg = p - 90 + 8;
    else if (p >= 100 && p <= 107) rendition_.bg = p - 100 + 8;
    else if (p == 39) rendition_.fg = -1;
    else if (p == 49) rendition_.bg = -1;
    else if (p == 38 || p == 48) {
      int& slot = p == 38 ? rendition_.fg : rendition_.bg;
      if (i + 2 < params_.size() && params_[i + 1] == 5) {
        slot = params_[i + 2];
        i += 2;
      } else if (i + 4 < params_.size() && params_[i + 1] == 2) {
        // The high bit tells a direct colour from an index: 38;2;255;128;0 gives 0x1FF8000, and
        // rgb 0,0,19 stays distinct from index 19.
        slot = 0x1000000 | params_[i + 2] << 16 | params_[i + 3] << 8 | params_[i + 4];
        i += 4;
      }
    }
  }
}

void VtScreen::csi(char f) {
  int n = param(0, 1);
  if (private_) {
    if (f == 'h' || f == 'l') {
      bool on = f == 'h';
      for (int p : params_) {
        if (p == 1) appcursor_ = on;
        if (p == 7) autowrap_ = on;
        if (p == 25) cursorshown_ = on;
        // A repeated switch to the same screen does nothing; otherwise a second "on" would replace
        // the saved main screen with the alternate one.
        if ((p == 1049 || p == 47 || p == 1047) && on != alt_) {
          alt_ = on;
          if (on) {
            saved_ = cells_;
            srow_ = row_, scol_ = col_;
            for (int r = 0; r < rows_; ++r) erase(r, 0, cols_);
          } else if (!saved_.empty()) {
            cells_ = saved_;
            row_ = srow_, col_ = scol_;
          }
        }
      }
    }
    return;
  }
  if (inter_) return;  // DECSCUSR and the like: no effect on cells
  // A repeat must keep the pending wrap, because put() acts on it as it would for a typed
  // character.
  if (f != 'b') wrapnext_ = false;
  switch (f) {
    case 'A': row_ = std::max(row_ - n, 0); break;
    case 'B': row_ = std::min(row_ + n, rows_ - 1); break;
    case 'C': col_ = std::min(col_ + n, cols_ - 1); break;
    case 'D': col_ = std::max(col_ - n, 0); break;
    case 'E': row_ = std::min(row_ + n, rows_ - 1), col_ = 0; break;
    case 'F': row_ = std::max(row_ - n, 0), col_ = 0; break;
    case 'G': case '`': col_ = std::clamp(n - 1, 0, cols_ - 1); break;
    case 'd': row_ = std::clamp(n - 1, 0, rows_ - 1); break;
    case 'H': case 'f':
      row_ = std::clamp(param(0, 1) - 1, 0, rows_ - 1);
      col_ = std::clamp(param(1, 1) - 1, 0, cols_ - 1);
      break;
    case 'J': {
      int m = params_.empty() ? 0 : params_[0];
      if (m == 0) {
        erase(row_, col_, cols_);
        for (int r = row_ + 1; r < rows_; ++r) erase(r, 0, cols_);
      } else if (m == 1) {
        for (int r = 0; r < row_; ++r) erase(r, 0, cols_);
        erase(row_, 0, col_ + 1);
      } else {
        for (int r = 0; r < rows_; ++r) erase(r, 0, cols_);
      }
      break;
    }
    case 'K': {
      int m = params_.empty() ? 0 : params_[0];
      if (m == 0) erase(row_, col_, cols_);
      else if (m == 1) erase(row_, 0, col_ + 1);
      else erase(row_, 0, cols_);
      break;
    }
    case 'X': erase(row_, col_, col_ + n); break;
    case '@': {
      VtCell* r = &cells_[std::size_t(row_ * cols_)];
      // Runs from the right so that r[c - n] is read before it is overwritten. With 80 columns,
      // the cursor in column 78 and n = 1, cell 79 takes cell 78, which then becomes blank; what
      // was in 79 is lost.
      for (int c = cols_ - 1; c >= col_; --c) r[c] = c - n >= col_ ? r[c - n] : VtCell{U' ', VtPen{-1, rendition_.bg, 0}};
      break;
    }
    case 'P': {
      VtCell* r = &cells_[std::size_t(row_ * cols_)];
      // The mirror of the insert: it runs from the left, and blanks come in at the row's end.
      for (int c = col_; c < cols_; ++c) r[c] = c + n < cols_ ? r[c + n] : VtCell{U' ', VtPen{-1, rendition_.bg, 0}};
      break;
    }
    // Only the part of the region from the cursor's row down moves; outside the region the
    // sequence does nothing.
    case 'L': if (row_ >= top_ && row_ <= bottom_) scrolldown(row_, bottom_, n); break;
    case 'M': if (row_ >= top_ && row_ <= bottom_) scrollup(row_, bottom_, n); break;
    case 'S': scrollup(top_, bottom_, n); break;
    case 'T': scrolldown(top_, bottom_, n); break;
    case 'b': for (int i = 0; i < n; ++i) put(last_); break;
    case 'm': sgr(); break;
    case 'r':
      // Parameters 5;20 are stored as 4 and 19, both inclusive. Without parameters the region is
      // the whole screen again.
      top_ = std::clamp(param(0, 1) - 1, 0, rows_ - 1);
      bottom_ = std::clamp(param(1, rows_) - 1, 0, rows_ - 1);
      row_ = col_ = 0;
      break;
    case 's': srow_ = row_, scol_ = col_; break;
    case 'u': row_ = srow_, col_ = scol_; break;
    default: break;
  }
}

void VtScreen::feed(std::string_view bytes) {
  for (byte b : bytesof(bytes)) {
    switch (st_) {
      case St::Ground:
        // The bytes E2 94 82 build up 0x2, 0x94 and then 0x2502, and put() is called just once, at
        // the last.
        if (utfleft_ && (b & 0xC0) == 0x80) {
          utf_ = utf_ << 6 | (b & 0x3F);
          if (--utfleft_ == 0) put(utf_);
          continue;
        }
        // Any other byte drops an unfinished character and is then handled for itself.
        utfleft_ = 0;
        if (b == 0x1b) st_ = St::Esc;
        else if (b == '\r') col_ = 0, wrapnext_ = false;
        else if (b == '\n' || b == 0x0b || b == 0x0c) linefeed(), wrapnext_ = false;
        else if (b == '\b') col_ = std::max(col_ - 1, 0), wrapnext_ = false;
        else if (b == '\t') col_ = std::min((col_ / 8 + 1) * 8, cols_ - 1);
        else if (b == 0x0e) shifted_ = true;
        else if (b == 0x0f) shifted_ = false;
        else if (b < 0x20 || b == 0x7f) {
        } else if (b < 0x80) put(b);
        else if ((b & 0xE0) == 0xC0) utf_ = b & 0x1F, utfleft_ = 1;
        else if ((b & 0xF0) == 0xE0) utf_ = b & 0x0F, utfleft_ = 2;
        else if ((b & 0xF8) == 0xF0) utf_ = b & 0x07, utfleft_ = 3;
        break;
      case St::Esc:
        // Set first, so that escapes complete after one byte need no more; the longer ones
        // override it.
        st_ = St::Ground;
        if (b == '[') {
          st_ = St::Csi;
          params_.clear();
          seq_.clear();
          private_ = false;
          // ESC ( leaves its byte in inter_, and csi() would ignore the next sequence if that
          // stayed.
          inter_ = 0;
        } else if (b == ']') {
          st_ = St::Osc;
        } else if (b == 'P') {
          st_ = St::Dcs;
        } else if (b == '(' || b == ')' || b == '*' || b == '+' || b == '#' || b == ' ') {
          inter_ = char(b);
          st_ = St::EscInter;
        } else if (b == '7') {
          srow_ = row_, scol_ = col_;
        } else if (b == '8') {
          row_ = srow_, col_ = scol_;
        } else if (b == 'M') {
          if (row_ == top_) scrolldown(top_, bottom_, 1);
          else if (row_ > 0) --row_;
        } else if (b == 'D') {
          linefeed();
        } else if (b == 'E') {
          col_ = 0;
          linefeed();
        } else if (b == 'c') {
          *this = VtScreen(rows_, cols_);
        }
        break;
      case St::EscInter:
        // '0' selects line drawing and any other final byte turns it off. For the remaining
        // introducers the byte is just swallowed.
        if (inter_ == '(') g0graphics_ = b == '0';
        if (inter_ == ')') g1graphics_ = b == '0';
        st_ = St::Ground;
        break;
      case St::Csi:
        if (b >= '0' && b <= '9') {
          seq_ += char(b);
        } else if (b == ';' || b == ':') {
          // An omitted number is kept as -1 to hold its place: ESC[;5H gives -1 and 5, so row 1,
          // column 5.
          params_.push_back(seq_.empty() ? -1 : std::stoi(seq_));
          seq_.clear();
        } else if (b == '?' || b == '>' || b == '<' || b == '=') {
          private_ = true;
        } else if (b >= 0x20 && b <= 0x2f) {
          inter_ = char(b);
        } else if (b >= 0x40 && b <= 0x7e) {
          // With neither digits nor separators params_ stays empty, which sgr() and the erase
          // cases test for.
          if (!seq_.empty() || !params_.empty()) params_.push_back(seq_.empty() ? -1 : std::stoi(seq_));
          st_ = St::Ground;
          csi(char(b));
        } else if (b == 0x1b) {
          st_ = St::Esc;
        }
        break;
      case St::Osc:
      case St::Dcs:
        // The string's contents are dropped; it ends at BEL or at ESC followed by a backslash.
        if (b == 0x07) st_ = St::Ground;
        else if (b == 0x1b) st_ = St::OscEsc;
        break;
      case St::OscEsc:
        st_ = b == '\\' ? St::Ground : St::Osc;
        break;
    }
  }
}
