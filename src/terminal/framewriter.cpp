#include "terminal/framewriter.h"

#include <algorithm>

#include "base/cp437.h"

namespace {

constexpr unsigned char kShowsColour = Rendition::kReverse | Rendition::kUnderline;

}  // namespace

FrameWriter::FrameWriter(const TermCaps& caps, Depth depth, const std::array<bool, 256>& utf8ok)
    : caps_(caps), colours_(caps, depth), motions_(caps) {
  for (std::size_t i = 0; i + 1 < caps_.acsc.size(); i += 2) {
    unsigned char k = static_cast<unsigned char>(caps_.acsc[i]);
    if (k < 128) acsmap_[k] = std::string(1, caps_.acsc[i + 1]);
  }
  bool acsok = !caps_.smacs.empty() && !caps_.rmacs.empty();
  for (int b = 0; b < 256; ++b) {
    if (utf8ok[std::size_t(b)]) {
      appendutf8(glyph_[std::size_t(b)], cp437glyph(byte(b)));
    } else {
      PlainGlyph g = cp437plain(byte(b));
      unsigned char k = static_cast<unsigned char>(g.acs);
      if (acsok && k && k < 128 && !acsmap_[k].empty()) {
        glyph_[std::size_t(b)] = acsmap_[k];
        acs_[std::size_t(b)] = true;
      } else {
        glyph_[std::size_t(b)] = std::string(1, g.ascii);
      }
    }
    blank_[std::size_t(b)] = glyph_[std::size_t(b)] == " " && !acs_[std::size_t(b)];
  }
}

void FrameWriter::resize(int rows, int cols) {
  rows_ = rows, cols_ = cols;
  offrow_ = centred(rows, kRows);
  offcol_ = centred(cols, kCols);
  valid_ = false;
}

void FrameWriter::forget() {
  valid_ = false;
  penknown_ = false;
  crow_ = ccol_ = -1;
  shown_ = stylesent_ = -1;
}

bool FrameWriter::same(int i, std::uint32_t want) const {
  std::uint32_t d = drawn_[std::size_t(i)];
  if (d == want) return true;
  if (d != kCleared) return false;
  byte ch = byte(want & 0xFF), at = byte(want >> 8);
  const Rendition& l = colours_.rendition(at);
  return (blank_[ch] || colours_.invisible(at)) && l.fg < 0 && l.bg < 0 && !(l.flags & kShowsColour);
}

void FrameWriter::resetpen(std::string& out) {
  out += caps_.sgr0;
  // Where sgr0 does not also leave the line-drawing set, say so.
  if (!caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) == std::string::npos) out += caps_.rmacs;
  rendition_ = Rendition{};
  penknown_ = true;
  acson_ = false;
}

void FrameWriter::moveto(int row, int col, const Frame* f, std::string& out) {
  if (crow_ == row && ccol_ == col) return;
  // The shortest of the candidates; the first of equals wins.
  const std::string* best = &motions_.cup(row, col);
  auto consider = [&](const std::string& s) {
    if (!s.empty() && (best->empty() || s.size() < best->size())) best = &s;
  };
  if (row == 0 && col == 0) consider(caps_.home);
  if (crow_ == row && ccol_ >= 0) {
    consider(motions_.hpa(col));
    if (col > ccol_) {
      int n = col - ccol_;
      if (n == 1) consider(caps_.cuf1);
      consider(motions_.cuf(n));
      if (f && rewrite(*f, row, col, best->size())) consider(again_);
    } else {
      int n = ccol_ - col;
      if (n == 1) consider(caps_.cub1);
      consider(motions_.cub(n));
      if (col == 0) consider(caps_.cr);
      // A few steps back are shorter one by one (three backspaces against
      // ESC[3D).
      if (n > 1 && !caps_.cub1.empty() && std::size_t(n) * caps_.cub1.size() < best->size()) {
        back_.clear();
        for (int k = 0; k < n; ++k) back_ += caps_.cub1;
        best = &back_;
      }
    }
  } else if (ccol_ == col && crow_ >= 0) {
    consider(motions_.vpa(row));
    consider(row > crow_ ? motions_.cud(row - crow_) : motions_.cuu(crow_ - row));
  }
  out += *best;
  crow_ = row, ccol_ = col;
}

bool FrameWriter::rewrite(const Frame& f, int row, int col, std::size_t limit) {
  // Writing the cells in between again, when they are on the screen in
  // the current pen, can be shorter than a move.
  again_.clear();
  int r = row - offrow_, c0 = ccol_ - offcol_;
  if (r < 0 || r >= kRows || c0 < 0 || col - offcol_ > kCols) return false;
  for (int c = c0; c < col - offcol_ && again_.size() < limit; ++c) {
    int i = r * kCols + c;
    byte ch = f.cells[std::size_t(2 * i)], at = f.cells[std::size_t(2 * i + 1)];
    if (drawn_[std::size_t(i)] != f.packed(i) || !(colours_.rendition(at) == rendition_)) return false;
    if (colours_.invisible(at) ? acson_ : acs_[ch] != acson_) return false;
    if (colours_.invisible(at)) again_ += ' ';
    else again_ += glyph_[ch];
  }
  return true;
}

void FrameWriter::putcell(int r, int c, byte ch, byte at, std::string& out) {
  const Rendition& l = colours_.rendition(at);
  bool hide = colours_.invisible(at);
  if (!penknown_) resetpen(out);
  if (!(rendition_ == l)) {
    if (colours_.change(rendition_, l, out)) {
      // A full reset went out: the line-drawing set may be off now.
      if (!caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) == std::string::npos) out += caps_.rmacs;
      acson_ = false;
    }
    rendition_ = l;
  }
  bool acs = !hide && acs_[ch];
  if (acs != acson_) {
    out += acs ? caps_.smacs : caps_.rmacs;
    acson_ = acs;
  }
  if (hide) out += ' ';
  else out += glyph_[ch];
  drawn_[std::size_t(r * kCols + c)] = packcell(ch, at);
  // After the last column the cursor waits to wrap; where it is then
  // differs between terminals, so the next move is an absolute one.
  if (ccol_ + 1 >= cols_) crow_ = ccol_ = -1;
  else ++ccol_;
}

void FrameWriter::putbottomright(int r, int c, const Frame& f, std::string& out) {
  auto cell = [&](int cc, int i) { return f.cells[std::size_t(2 * (r * kCols + cc) + i)]; };
  int tr = offrow_ + r, tc = offcol_ + c;
  if (!caps_.rmam.empty() && !caps_.smam.empty()) {
    // Auto margins off for the one cell, so writing it cannot scroll.
    moveto(tr, tc, &f, out);
    out += caps_.rmam;
    putcell(r, c, cell(c, 0), cell(c, 1), out);
    out += caps_.smam;
    crow_ = ccol_ = -1;
  } else if (!caps_.ich1.empty() || !caps_.ich.empty()) {
    // Write it one column to the left and push it right by inserting a
    // blank, then fill that column with its own cell.
    moveto(tr, tc - 1, &f, out);
    putcell(r, c, cell(c, 0), cell(c, 1), out);
    moveto(tr, tc - 1, nullptr, out);
    out += !caps_.ich1.empty() ? caps_.ich1 : TermCaps::expand(caps_.ich, 1);
    putcell(r, c - 1, cell(c - 1, 0), cell(c - 1, 1), out);
    crow_ = ccol_ = -1;
  } else if (caps_.xenl || !caps_.am) {
    moveto(tr, tc, &f, out);
    putcell(r, c, cell(c, 0), cell(c, 1), out);
  } else {
    // Nothing writes that cell without scrolling the screen: leave it.
    drawn_[std::size_t(r * kCols + c)] = f.packed(r * kCols + c);
  }
}

int FrameWriter::erasable(const Frame& f, int r, int c) const {
  // Erasing to the end of the line also blanks the right margin, which
  // must keep the terminal's own colours, and needs back-colour erase for
  // a coloured background.
  if (caps_.el.empty()) return -1;
  auto cell = [&](int cc, int i) { return f.cells[std::size_t(2 * (r * kCols + cc) + i)]; };
  const Rendition& l = colours_.rendition(cell(c, 1));
  if (l.flags & kShowsColour) return -1;
  bool plain = l.fg < 0 && l.bg < 0;
  if (!plain && (!caps_.bce || offcol_ + kCols != cols_)) return -1;
  // The blanks of that background from here on, and how many of them
  // would have to be written.
  int k = c, changed = 0;
  for (; k < kCols; ++k) {
    byte ch = cell(k, 0), a = cell(k, 1);
    const Rendition& o = colours_.rendition(a);
    if (!(blank_[ch] || colours_.invisible(a)) || o.fg != l.fg || o.bg != l.bg || (o.flags & kShowsColour)) break;
    changed += !same(r * kCols + k, f.packed(r * kCols + k));
  }
  // After the erase the cells past the blanks are written again: worth it
  // only for a long run of blanks before a short tail.
  int tail = kCols - k;
  if (tail > 8) return -1;
  int cost = int(caps_.el.size()) + (tail ? 16 + 2 * tail : 0);
  return changed > cost ? k : -1;
}

void FrameWriter::eraserun(const Frame& f, int r, int c, int k, std::string& out) {
  moveto(offrow_ + r, offcol_ + c, &f, out);
  if (!penknown_) resetpen(out);
  // Erasing takes the background from the pen; the foreground is set too,
  // for what is written next in the row.
  byte at = f.cells[std::size_t(2 * (r * kCols + c) + 1)];
  Rendition want = rendition_;
  want.fg = colours_.rendition(at).fg, want.bg = colours_.rendition(at).bg;
  want.flags &= byte(~kShowsColour);
  if (!(want == rendition_)) {
    if (colours_.change(rendition_, want, out)) acson_ = false;
    rendition_ = want;
  }
  out += caps_.el;
  // The run is as wanted now; the tail shows blanks of that colour and is
  // written next.
  for (int cc = c; cc < kCols; ++cc)
    drawn_[std::size_t(r * kCols + cc)] = cc < k ? f.packed(r * kCols + cc) : packcell(' ', at);
}

void FrameWriter::writerow(const Frame& f, int r, int from, int noerase, int depth, std::string& out) {
  int last = kCols - 1;
  while (last >= from && same(r * kCols + last, f.packed(r * kCols + last))) --last;
  bool corner = offrow_ + kRows == rows_ && offcol_ + kCols == cols_ && r == kRows - 1 && caps_.am;
  for (int c = from; c <= last; ++c) {
    int i = r * kCols + c;
    if (same(i, f.packed(i))) continue;
    if (corner && c == kCols - 1) {
      putbottomright(r, c, f, out);
      continue;
    }
    int k = c < noerase ? -1 : erasable(f, r, c);
    if (k == kCols) {  // blank to the end of the row: nothing to draw again
      eraserun(f, r, c, k, out);
      return;
    }
    if (k >= 0 && depth >= kTrials) {
      eraserun(f, r, c, k, out);
      writerow(f, r, k, 0, depth, out);
      return;
    }
    if (k >= 0) {
      eraseorwrite(f, r, c, k, depth, out);
      return;
    }
    moveto(offrow_ + r, offcol_ + c, &f, out);
    putcell(r, c, f.cells[std::size_t(2 * i)], f.cells[std::size_t(2 * i + 1)], out);
  }
}

FrameWriter::RowState FrameWriter::rowstate(int r) const {
  RowState s{rendition_, penknown_, acson_, crow_, ccol_, {}};
  std::copy_n(drawn_.begin() + r * kCols, kCols, s.cells.begin());
  return s;
}

void FrameWriter::setrowstate(int r, const RowState& s) {
  rendition_ = s.rendition, penknown_ = s.penknown, acson_ = s.acson, crow_ = s.crow, ccol_ = s.ccol;
  std::copy_n(s.cells.begin(), kCols, drawn_.begin() + r * kCols);
}

void FrameWriter::eraseorwrite(const Frame& f, int r, int c, int k, int depth, std::string& out) {
  // The rest of the row both ways: erased, with what follows the blanks
  // (a border, a shadow, the margin) drawn again, or the blanks written
  // as they are. The shorter goes out; the erase on a tie.
  std::string& erased = trials_[std::size_t(2 * depth)];
  std::string& written = trials_[std::size_t(2 * depth + 1)];
  erased.clear(), written.clear();
  RowState before = rowstate(r);
  eraserun(f, r, c, k, erased);
  writerow(f, r, k, 0, depth + 1, erased);
  RowState aftererase = rowstate(r);
  setrowstate(r, before);
  writerow(f, r, c, k, depth + 1, written);
  // Each way leaves its own pen: what is written next (the first change
  // below this row) may have to change it.
  std::size_t erasedlater = 0, writtenlater = 0;
  for (int i = (r + 1) * kCols; i < kCells; ++i) {
    if (same(i, f.packed(i))) continue;
    const Rendition& next = colours_.rendition(f.cells[std::size_t(2 * i + 1)]);
    std::string& pen = trials_[std::size_t(2 * kTrials)];
    pen.clear();
    if (!(aftererase.rendition == next)) colours_.change(aftererase.rendition, next, pen);
    erasedlater = pen.size();
    pen.clear();
    if (!(rendition_ == next)) colours_.change(rendition_, next, pen);
    writtenlater = pen.size();
    break;
  }
  if (erased.size() + erasedlater <= written.size() + writtenlater) {
    setrowstate(r, aftererase);
    out += erased;
  } else {
    out += written;
  }
}

void FrameWriter::frame(const Frame& f, std::string& out) {
  if (!screenfits(rows_, cols_)) return;
  if (!valid_) {
    resetpen(out);
    out += caps_.clear;
    crow_ = ccol_ = 0;
    drawn_.fill(kCleared);
    valid_ = true;
  }
  for (int r = 0; r < kRows; ++r) writerow(f, r, 0, 0, 0, out);
  showcursor(f, out);
}

namespace {

// `seq` holds a DEC private mode set (CSI ? ... h) of mode 25, the cursor shown.
bool setsmode25(const std::string& seq) {
  for (std::size_t at = seq.find("\x1b[?"); at != std::string::npos; at = seq.find("\x1b[?", at + 1)) {
    std::size_t end = seq.find_first_not_of("0123456789;", at + 3);
    if (end == std::string::npos || seq[end] != 'h') continue;
    std::string params = ";" + seq.substr(at + 3, end - at - 3) + ";";
    if (params.find(";25;") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void FrameWriter::park(const Frame* f, std::string& out) { moveto(rows_ - 1, cols_ - 1, f, out); }

void FrameWriter::showcursor(const Frame& f, std::string& out) {
  bool visible = f.cursorvisible && f.cursorrow >= 0 && f.cursorrow < kRows && f.cursorcol >= 0 && f.cursorcol < kCols;
  int style = cursorstyle(f.cursorstart);
  // Without a shape capability the "very visible" cursor stands in for
  // the insert shape.
  int want = !visible ? 0 : (caps_.ss.empty() && style == 2 && !caps_.cvvis.empty() ? 2 : 1);
  if (visible) moveto(offrow_ + f.cursorrow, offcol_ + f.cursorcol, &f, out);
  // A terminal that cannot hide the cursor has it parked where it shows
  // least, its bottom-right cell, when it is hidden: it leaves the place
  // it was shown at (a field). While it stays hidden it rests where the
  // drawing ends, as the drawing's own cursor; a park per frame would cost
  // a move there and an absolute move back at the next frame.
  else if (caps_.civis.empty() && shown_ != 0) park(&f, out);
  if (want != shown_) {
    // cnorm shows the cursor; cvvis only changes its look on some
    // terminals (screen's), so it comes in addition unless it shows the
    // cursor itself.
    bool cvvisshows = setsmode25(caps_.cvvis);
    if (want == 0) out += caps_.civis;
    else if (want == 1 || !cvvisshows) out += caps_.cnorm;
    if (want == 2) out += caps_.cvvis;
    shown_ = want;
    stylesent_ = -1;  // the visibility sequence may have reset the shape
  }
  if (want && !caps_.ss.empty() && style != stylesent_) {
    out += TermCaps::expand(caps_.ss, style);
    stylesent_ = style;
    styled_ = true;
  }
}

void FrameWriter::notice(const std::vector<std::string>& lines, std::string& out) {
  resetpen(out);
  out += caps_.clear;
  crow_ = ccol_ = 0;
  int n = int(lines.size());
  int top = rows_ > n ? (rows_ - n) / 2 : 0;
  for (int i = 0; i < n && top + i < rows_; ++i) {
    std::string l = lines[std::size_t(i)].substr(0, std::size_t(cols_));
    int x = (cols_ - int(l.size())) / 2;
    moveto(top + i, x, nullptr, out);
    out += l;
    ccol_ += int(l.size());
    if (ccol_ >= cols_) crow_ = ccol_ = -1;
  }
  if (shown_ != 0) out += caps_.civis;
  // A cursor that cannot be hidden would wait after the last line: it goes
  // to the bottom-right cell, as under a frame.
  if (caps_.civis.empty()) park(nullptr, out);
  shown_ = 0;
  valid_ = false;  // the next frame starts from a cleared screen
}

void FrameWriter::leave(std::string& out) {
  if (!penknown_ || !(rendition_ == Rendition{}) || acson_) resetpen(out);
  if (shown_ != 1) out += caps_.cnorm;
  if (styled_) out += caps_.se;
  styled_ = false;
  forget();
}

void FrameWriter::clearscreen(std::string& out) {
  resetpen(out);
  out += caps_.clear;
  crow_ = ccol_ = 0;
  valid_ = false;
}
