#include "console/crt.h"
#include "base/screensize.h"

#include "console/consolestate.h"
#include "console/numtext.h"

namespace {

long celloff(int row, int col) {  // 0-based row and column
  return (long(row) * con.pc.bios[0x4A] + col) * 2;
}

void putch(int row, int col, byte c) {
  if (con.nowindow) return;
  word seg = con.pc.screenseg();
  con.pc.poke(seg, celloff(row, col), c);
  con.pc.poke(seg, celloff(row, col) + 1, con.TextAttr);
}

void copyline(int from, int to) {  // 0-based rows, inside the text window
  if (con.nowindow) return;
  word seg = con.pc.screenseg();
  for (int c = con.wx1 - 1; c < con.wx2; ++c)
    for (int b = 0; b < 2; ++b) con.pc.poke(seg, celloff(to, c) + b, con.pc.peek(seg, celloff(from, c) + b));
}

void blankline(int row) {
  for (int c = con.wx1 - 1; c < con.wx2; ++c) putch(row, c, ' ');
}

// Scroll the text window's lines from `top` (0-based) down to its bottom
// up one line, blanking the last.
void scrollup(int top) {
  for (int r = top; r < con.wy2 - 1; ++r) copyline(r + 1, r);
  blankline(con.wy2 - 1);
}
void scrollup() { scrollup(con.wy1 - 1); }

void linefeed() {
  if (con.pc.cursorrow + 1 >= con.wy2) {
    scrollup();
    con.pc.cursorrow = con.wy2 - 1;
  } else {
    ++con.pc.cursorrow;
  }
}

void outch(byte c) {
  auto& pc = con.pc;
  if (con.nowindow && c != 7) return;  // no window: the text and the cursor stay put
  switch (c) {
    case 7:
      catchup();
      con.backend->bell();
      return;
    case 8:
      if (pc.cursorcol > con.wx1 - 1) --pc.cursorcol;
      return;
    case 10:
      linefeed();
      return;
    case 13:
      pc.cursorcol = con.wx1 - 1;
      return;
    default:
      putch(pc.cursorrow, pc.cursorcol, c);
      if (++pc.cursorcol > con.wx2 - 1) {
        pc.cursorcol = con.wx1 - 1;
        linefeed();
      }
  }
}

// Gather keys that have arrived, without waiting.
void pumpkeys() {
  std::vector<Key>& got = con.waited;
  got.clear();
  con.backend->wait(0, got);
  takekeys(got);
}

}  // namespace

void Window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || x1 > x2 || x2 > kCols || y1 < 1 || y1 > y2 || y2 > kRows) return;
  con.wx1 = x1, con.wy1 = y1, con.wx2 = x2, con.wy2 = y2;
  con.nowindow = false;
  GotoXY(1, 1);
}

void NoWindow() { con.nowindow = true; }

void ClrScr() {
  for (int r = con.wy1 - 1; r < con.wy2; ++r)
    for (int c = con.wx1 - 1; c < con.wx2; ++c) putch(r, c, ' ');
  GotoXY(1, 1);
}

void DelLine() { scrollup(con.pc.cursorrow); }

void InsLine() {
  for (int r = con.wy2 - 1; r > con.pc.cursorrow; --r) copyline(r - 1, r);
  blankline(con.pc.cursorrow);
}

void ClrEol() {
  for (int c = con.pc.cursorcol; c < con.wx2; ++c) putch(con.pc.cursorrow, c, ' ');
}

void GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > con.wx2 - con.wx1 + 1 || y > con.wy2 - con.wy1 + 1) return;
  con.pc.cursorcol = con.wx1 - 2 + x;
  con.pc.cursorrow = con.wy1 - 2 + y;
}

int WhereX() { return con.pc.cursorcol - con.wx1 + 2; }
int WhereY() { return con.pc.cursorrow - con.wy1 + 2; }

void Write(char c) { outch(byte(c)); }
void Write(const std::string& s) {
  for (char c : s) outch(byte(c));
}

void WriteInt(long v, int width) { Write(intstr(v, width)); }
void WriteReal(double v, int width, int decimals) { Write(realstr(v, width, decimals)); }

void TextColor(byte colour) {
  // Colours 16 to 31, or Blink (128) added, blink.
  con.TextAttr = byte((con.TextAttr & 0x70) | (colour & 0x0F) | ((colour & 0x90) ? 0x80 : 0));
}
void TextBackground(byte colour) { con.TextAttr = byte((con.TextAttr & 0x8F) | ((colour & 7) << 4)); }
void HighVideo() { con.TextAttr |= 0x08; }
void LowVideo() { con.TextAttr &= 0xF7; }
void NormVideo() { con.TextAttr = con.NormAttr; }

std::string ReadLine(std::size_t max) {
  std::string line;
  for (;;) {
    char c = ReadKey();
    if (c == 0) {  // an extended key has no place in a line
      ReadKey();
      continue;
    }
    if (c == 13) break;
    if (c == 8) {
      if (!line.empty()) {
        line.pop_back();
        Write("\b \b");
      }
      continue;
    }
    if (line.size() < max) {
      line += c;
      Write(c);
    }
  }
  Write("\r\n");
  return line;
}

bool KeyPressed() {
  ++con.polls;
  // A key already known is the answer: nothing is shown for a poll that
  // does not wait (the screen is shown where the program waits next).
  if (con.pendingscan >= 0 || !con.pc.keys.empty()) return true;
  present();
  // The terminal is looked at when a run of polls begins; the run's wait
  // looks again, so the polls in between need no look of their own.
  if (!pollingahead()) {
    con.pollsahead_us = 0;
    pumpkeys();
    if (!con.pc.keys.empty()) return true;
  }
  chargepoll(kPollCostUs);
  return !con.pc.keys.empty();
}

int KeyPressedRun(int limit) {
  if (KeyPressed() || limit <= 0) return 0;
  // The polls after the first ask what the first asked, with the screen
  // as it is: each would only add its time. Poll n (1 .. limit) starts
  // `start` + (n - 1) polls' time, and sees a key typed before that.
  std::int64_t start = con.idleuntil_us, end = start + std::int64_t(limit) * kPollCostUs;
  con.pollsahead_us = 0;
  for (;;) {
    std::int64_t now = con.backend->nowus();
    if (!con.pc.keys.empty()) {
      std::int64_t n = now <= start ? 1 : (now - start + kPollCostUs - 1) / kPollCostUs + 1;
      if (n > limit) n = limit;
      con.polls += std::uint64_t(n);
      con.idleuntil_us = now;  // the rest is let go: the key is answered now
      return int(n);
    }
    std::vector<Key> got;
    con.backend->wait(end > now ? end - now : 0, got);
    takekeys(got);
    if (got.empty() && con.backend->nowus() >= end) break;
  }
  con.polls += std::uint64_t(limit);
  con.idleuntil_us = end;
  return limit;
}

char ReadKey() {
  if (con.pendingscan >= 0) {
    char c = char(con.pendingscan);
    con.pendingscan = -1;
    return c;
  }
  if (con.pc.keys.empty()) catchup();
  while (con.pc.keys.empty()) {
    present();
    std::vector<Key>& got = con.waited;
    got.clear();
    con.backend->wait(-1, got);
    takekeys(got);
  }
  Key k = con.pc.keys.front();
  con.pc.keys.pop_front();
  if (k.ch == 0) con.pendingscan = k.scan;
  return char(k.ch);
}

char dosreadchar() { return ReadKey(); }

bool droppaste() {
  bool dropped = false;
  while (!con.pc.keys.empty() && con.pc.keys.front().pasted) {
    con.pc.keys.pop_front();
    dropped = true;
  }
  if (con.inpaste) con.droppaste = dropped = true;  // more of it is on its way
  return dropped;
}

void Delay(int ms) {
  if (ms <= 0) return;
  catchup();
  present();
  std::int64_t left = std::int64_t(ms) * 1000;
  // The backend returns early when keys arrive; keep waiting until the time is up.
  std::int64_t end = con.backend->nowus() + left;
  while (left > 0) {
    std::vector<Key> got;
    con.backend->wait(left, got);
    takekeys(got);
    if (got.empty()) break;  // the whole remaining time went by
    left = end - con.backend->nowus();
  }
}

void Sound(int hz) {
  catchup();
  con.backend->sound(hz);
}
void NoSound() {
  catchup();
  con.backend->nosound();
}
