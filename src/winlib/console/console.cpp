#include "winlib/console/consolestate.h"

#include <cstring>

Console con;

void consoleinit(Backend& b, const std::vector<std::string>& args) {
  con = Console{};
  con.backend = &b;
  con.pc.reset(b.mono());
  con.LastMode = con.pc.videomode();
  long off = (con.pc.cursorrow * 80 + con.pc.cursorcol) * 2 + 1;
  con.TextAttr = con.pc.peek(con.pc.screenseg(), off) & 0x7F;
  con.args = args;
}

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
  if (con.debt_us == 0) con.debtsince_us = con.backend->nowus();
  con.debt_us += us;
  // Pay in slices of at least 2 ms: a real sleep is never finer than that.
  if (con.debt_us < 2000) return;
  present();
  // The work done meanwhile took time too; wait only for what is left.
  std::int64_t due = con.debt_us - (con.backend->nowus() - con.debtsince_us);
  std::vector<Key> got;
  con.backend->wait(due > 0 ? due : 0, got);
  con.debt_us = 0;
  for (const Key& k : got) con.pc.keys.push_back(k);
}
