#include "terminal/framewriter.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "base/cp437.h"

namespace {

constexpr unsigned char kShowsColour = Look::kReverse | Look::kUnderline;

}  // namespace

FrameWriter::FrameWriter(const TermCaps& caps, Depth depth, const std::array<bool, 256>& utf8ok)
    : caps_(caps), colours_(caps, depth) {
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
  offrow_ = rows >= 25 ? (rows - 25) / 2 : 0;
  offcol_ = cols >= 80 ? (cols - 80) / 2 : 0;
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
  const Look& l = colours_.look(at);
  return (blank_[ch] || colours_.invisible(at)) && l.fg < 0 && l.bg < 0 && !(l.flags & kShowsColour);
}

void FrameWriter::resetpen(std::string& out) {
  out += caps_.sgr0;
  // Where sgr0 does not also leave the line-drawing set, say so.
  if (!caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) == std::string::npos) out += caps_.rmacs;
  pen_ = Look{};
  penknown_ = true;
  acson_ = false;
}

void FrameWriter::moveto(int row, int col, const Frame* f, std::string& out) {
  if (crow_ == row && ccol_ == col) return;
  std::string best = TermCaps::expand(caps_.cup, row, col);
  auto consider = [&](const std::string& s) {
    if (!s.empty() && (best.empty() || s.size() < best.size())) best = s;
  };
  if (row == 0 && col == 0) consider(caps_.home);
  if (crow_ == row && ccol_ >= 0) {
    consider(TermCaps::expand(caps_.hpa, col));
    if (col > ccol_) {
      int n = col - ccol_;
      consider(n == 1 ? caps_.cuf1 : std::string());
      consider(TermCaps::expand(caps_.cuf, n));
      // Writing the cells in between again, when they are on the screen in
      // the current pen, can be shorter still.
      int r = row - offrow_, c0 = ccol_ - offcol_;
      if (f && r >= 0 && r < 25 && c0 >= 0 && col - offcol_ <= 80) {
        std::string again;
        bool ok = true;
        for (int c = c0; ok && c < col - offcol_ && again.size() < best.size(); ++c) {
          int i = r * 80 + c;
          byte ch = f->cells[std::size_t(2 * i)], at = f->cells[std::size_t(2 * i + 1)];
          std::uint32_t v = ch | std::uint32_t(at) << 8;
          if (drawn_[std::size_t(i)] != v || !(colours_.look(at) == pen_)) ok = false;
          else if (colours_.invisible(at) ? acson_ : acs_[ch] != acson_) ok = false;
          else if (colours_.invisible(at)) again += ' ';
          else again += glyph_[ch];
        }
        if (ok) consider(again);
      }
    } else {
      int n = ccol_ - col;
      consider(n == 1 ? caps_.cub1 : std::string());
      consider(TermCaps::expand(caps_.cub, n));
      if (col == 0) consider(caps_.cr);
    }
  } else if (ccol_ == col && crow_ >= 0) {
    consider(TermCaps::expand(caps_.vpa, row));
    consider(row > crow_ ? TermCaps::expand(caps_.cud, row - crow_) : TermCaps::expand(caps_.cuu, crow_ - row));
  }
  out += best;
  crow_ = row, ccol_ = col;
}

void FrameWriter::putcell(int r, int c, byte ch, byte at, std::string& out) {
  const Look& l = colours_.look(at);
  bool hide = colours_.invisible(at);
  if (!penknown_) resetpen(out);
  if (!(pen_ == l)) {
    if (colours_.change(pen_, l, out)) {
      // A full reset went out: the line-drawing set may be off now.
      if (!caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) == std::string::npos) out += caps_.rmacs;
      acson_ = false;
    }
    pen_ = l;
  }
  bool acs = !hide && acs_[ch];
  if (acs != acson_) {
    out += acs ? caps_.smacs : caps_.rmacs;
    acson_ = acs;
  }
  if (hide) out += ' ';
  else out += glyph_[ch];
  drawn_[std::size_t(r * 80 + c)] = ch | std::uint32_t(at) << 8;
  // After the last column the cursor waits to wrap; where it is then
  // differs between terminals, so the next move is an absolute one.
  if (ccol_ + 1 >= cols_) crow_ = ccol_ = -1;
  else ++ccol_;
}

void FrameWriter::putbottomright(int r, int c, const Frame& f, std::string& out) {
  auto cell = [&](int cc, int i) { return f.cells[std::size_t(2 * (r * 80 + cc) + i)]; };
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
    drawn_[std::size_t(r * 80 + c)] = cell(c, 0) | std::uint32_t(cell(c, 1)) << 8;
  }
}

int FrameWriter::erasable(const Frame& f, int r, int c) const {
  // Erasing to the end of the line also blanks the right margin, which
  // must keep the terminal's own colours, and needs back-colour erase for
  // a coloured background.
  if (caps_.el.empty()) return -1;
  auto cell = [&](int cc, int i) { return f.cells[std::size_t(2 * (r * 80 + cc) + i)]; };
  const Look& l = colours_.look(cell(c, 1));
  if (l.flags & kShowsColour) return -1;
  bool plain = l.fg < 0 && l.bg < 0;
  if (!plain && (!caps_.bce || offcol_ + 80 != cols_)) return -1;
  // The blanks of that background from here on, and how many of them
  // would have to be written.
  int k = c, changed = 0;
  for (; k < 80; ++k) {
    byte ch = cell(k, 0), a = cell(k, 1);
    const Look& o = colours_.look(a);
    if (!(blank_[ch] || colours_.invisible(a)) || o.fg != l.fg || o.bg != l.bg || (o.flags & kShowsColour)) break;
    changed += !same(r * 80 + k, ch | std::uint32_t(a) << 8);
  }
  // After the erase the cells past the blanks are written again: worth it
  // only for a long run of blanks before a short tail.
  int tail = 80 - k;
  if (tail > 8) return -1;
  int cost = int(caps_.el.size()) + (tail ? 16 + 2 * tail : 0);
  return changed > cost ? k : -1;
}

void FrameWriter::frame(const Frame& f, std::string& out) {
  if (rows_ < 25 || cols_ < 80) return;
  if (!valid_) {
    resetpen(out);
    out += caps_.clear;
    crow_ = ccol_ = 0;
    drawn_.fill(kCleared);
    valid_ = true;
  }
  bool lastrow = offrow_ + 25 == rows_, lastcol = offcol_ + 80 == cols_;
  for (int r = 0; r < 25; ++r) {
    int first = -1, last = -1;
    for (int c = 0; c < 80; ++c) {
      int i = r * 80 + c;
      std::uint32_t v = f.cells[std::size_t(2 * i)] | std::uint32_t(f.cells[std::size_t(2 * i + 1)]) << 8;
      if (!same(i, v)) {
        if (first < 0) first = c;
        last = c;
      }
    }
    if (first < 0) continue;
    int tr = offrow_ + r;
    for (int c = first; c <= last; ++c) {
      int i = r * 80 + c;
      byte ch = f.cells[std::size_t(2 * i)], at = f.cells[std::size_t(2 * i + 1)];
      if (same(i, ch | std::uint32_t(at) << 8)) continue;
      if (lastrow && lastcol && r == 24 && c == 79 && caps_.am) {
        putbottomright(r, c, f, out);
        continue;
      }
      int k = erasable(f, r, c);
      if (k >= 0) {
        moveto(tr, offcol_ + c, &f, out);
        if (!penknown_) resetpen(out);
        // Erasing takes the background from the pen; the foreground is set
        // too, for what is written next in the row.
        Look want = pen_;
        want.fg = colours_.look(at).fg, want.bg = colours_.look(at).bg;
        want.flags &= byte(~kShowsColour);
        if (!(want == pen_)) {
          if (colours_.change(pen_, want, out)) acson_ = false;
          pen_ = want;
        }
        out += caps_.el;
        // The run is as wanted now; the tail shows blanks of that colour
        // and is written next.
        for (int cc = c; cc < 80; ++cc)
          drawn_[std::size_t(r * 80 + cc)] =
              cc < k ? f.cells[std::size_t(2 * (r * 80 + cc))] | std::uint32_t(f.cells[std::size_t(2 * (r * 80 + cc) + 1)]) << 8
                     : ' ' | std::uint32_t(at) << 8;
        if (k == 80) break;
        last = 79;
        c = k - 1;
        continue;
      }
      moveto(tr, offcol_ + c, &f, out);
      putcell(r, c, ch, at, out);
    }
  }
  showcursor(f, out);
}

void FrameWriter::showcursor(const Frame& f, std::string& out) {
  bool visible = f.cursorvisible && f.cursorrow >= 0 && f.cursorrow < 25 && f.cursorcol >= 0 && f.cursorcol < 80;
  int style = cursorstyle(f.cursorstart);
  // Without a shape capability the "very visible" cursor stands in for
  // the insert shape.
  int want = !visible ? 0 : (caps_.ss.empty() && style == 2 && !caps_.cvvis.empty() ? 2 : 1);
  if (visible) moveto(offrow_ + f.cursorrow, offcol_ + f.cursorcol, &f, out);
  if (want != shown_) {
    out += want == 0 ? caps_.civis : want == 2 ? caps_.cvvis : caps_.cnorm;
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
  shown_ = 0;
  valid_ = false;  // the next frame starts from a cleared screen
}

void FrameWriter::leave(std::string& out) {
  if (!penknown_ || !(pen_ == Look{}) || acson_) resetpen(out);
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

bool writeall(int fd, const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n > 0) {
      done += std::size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking terminal that is full: wait until it takes more.
      struct pollfd p = {fd, POLLOUT, 0};
      int r = poll(&p, 1, 5000);
      if (r > 0 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL))) continue;
      if (r < 0 && errno == EINTR) continue;
    }
    return false;
  }
  return true;
}
