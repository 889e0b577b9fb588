#include "console/consolestate.h"
#include "console/localetext.h"

#include <cstring>

Console con;

void consoleinit(Backend& b, const std::vector<std::string>& args) {
  con = Console{};
  con.backend = &b;
  con.pc.reset(b.mono());
  con.LastMode = con.pc.videomode();
  long off = (con.pc.cursorrow * 80 + con.pc.cursorcol) * 2 + 1;
  con.TextAttr = con.pc.peek(con.pc.screenseg(), off) & 0x7F;
  con.NormAttr = con.TextAttr;
  // The command line comes in through the locale, as keys do.
  con.args.clear();
  for (const std::string& a : args) con.args.push_back(cp437fromlocale(a));
}

byte textattr() { return con.TextAttr; }
void settextattr(byte a) { con.TextAttr = a; }
word lastmode() { return con.LastMode; }

void setcursorshape(int start, int end) {
  Regs r;
  r.ax = 0x0100;
  r.cx = word((start & 0x1F) << 8 | (end & 0x1F));
  con.pc.int10(r);
}
int cursorrow() { return con.pc.cursorrow; }
int cursorcol() { return con.pc.cursorcol; }
TextWindow textwindow() { return {con.wx1, con.wy1, con.wx2, con.wy2}; }

Frame currentframe() {
  Frame f;
  // The display shows the segment the BIOS mode selects; with no memory
  // behind it the screen reads as blanks.
  word seg = con.pc.screenseg();
  if (seg == (con.pc.monoadapter ? Machine::kMonoSeg : Machine::kColourSeg))
    std::memcpy(f.cells.data(), con.pc.visiblepage(), f.cells.size());
  else
    for (int i = 0; i < 4000; ++i) f.cells[i] = con.pc.peek(seg, i);
  f.mono = con.pc.monoadapter;
  f.cursorvisible = !con.pc.cursorhidden() && con.pc.cursorrow < 25 && con.pc.cursorcol < 80;
  f.cursorrow = con.pc.cursorrow;
  f.cursorcol = con.pc.cursorcol;
  f.cursorstart = (con.pc.cursorshape >> 8) & 0x1F;
  f.cursorend = con.pc.cursorshape & 0x1F;
  return f;
}

void present() {
  if (!con.backend) return;
  // Nothing written and the cursor where it was: nothing to build.
  const Machine& pc = con.pc;
  if (con.anyshown && pc.screenwrites == con.shownwrites && pc.cursorrow == con.shown.cursorrow &&
      pc.cursorcol == con.shown.cursorcol &&
      pc.cursorhidden() == !con.shown.cursorvisible && pc.cursorshape == con.shownshape)
    return;
  con.shownwrites = pc.screenwrites;
  con.shownshape = pc.cursorshape;
  Frame f = currentframe();
  if (con.anyshown && f == con.shown) return;
  con.shown = f;
  con.anyshown = true;
  con.backend->present(f);
}

void spend(std::int64_t us) {
  // Busy work runs on a schedule: each charge moves the end of the work
  // on, and the waits keep real time on that schedule, so the time the
  // work itself took and any oversleep are made up. A schedule left
  // behind (the program did other things meanwhile) starts again now.
  std::int64_t now = con.backend->nowus();
  if (con.idleuntil_us < now - 2000) con.idleuntil_us = now;
  con.idleuntil_us += us;
  // Wait in slices of at least 2 ms: a real sleep is never finer than that.
  if (con.idleuntil_us - now < 2000) return;
  // The frame's drawing counts against the pause: the wait ends on the
  // schedule however long the drawing took.
  present();
  std::int64_t left = con.idleuntil_us - con.backend->nowus();
  if (left <= 0) return;
  std::vector<Key> got;
  con.backend->wait(left, got);
  for (const Key& k : got) con.pc.keys.push_back(k);
}
