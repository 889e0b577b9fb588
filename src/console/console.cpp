#include "base/screensize.h"
#include "console/consolestate.h"
#include "console/localetext.h"

#include <cstring>

Console con;

void consoleinit(Backend& b, const std::vector<std::string>& args) {
  // From here on an allocation that fails anywhere ends the program through
  // the runtime's report, with this backend putting the terminal back.
  con.backend = &b;
  guardheap();
  Console fresh;
  fresh.backend = &b;
  con = std::move(fresh);
  con.pc.reset(b.mono());
  con.LastMode = con.pc.videomode();
  long off = (con.pc.cursorrow * kCols + con.pc.cursorcol) * 2 + 1;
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
    for (std::size_t i = 0; i < f.cells.size(); ++i) f.cells[i] = con.pc.peek(seg, long(i));
  f.mono = con.pc.monoadapter;
  f.cursorvisible = !con.pc.cursorhidden() && con.pc.cursorrow < kRows && con.pc.cursorcol < kCols;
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
  catchup();  // a change shows when the polls before it are over
  con.shownwrites = pc.screenwrites;
  con.shownshape = pc.cursorshape;
  Frame f = currentframe();
  if (con.anyshown && f == con.shown) return;
  con.shown = f;
  con.anyshown = true;
  con.backend->present(f);
}

namespace {

// A real sleep is never finer than this.
constexpr std::int64_t kSliceUs = 2000;
// Polls that find no key run ahead of real time by up to this much before
// one wait pays for them all. A key ends that wait at once, so it is
// answered at once; it may only be seen a few polls late, within a time
// no one can tell.
constexpr std::int64_t kPollRunUs = 80000;

// Pay what the schedule owes in one real wait. A key ends it early and
// the rest is let go: the key is answered now.
void payschedule() {
  con.pollsahead_us = 0;
  std::int64_t left = con.idleuntil_us - con.backend->nowus();
  if (left < kSliceUs) return;  // stays on the schedule for the next wait
  std::vector<Key> got;
  con.backend->wait(left, got);
  takekeys(got);
  if (!got.empty()) con.idleuntil_us = con.backend->nowus();
}

}  // namespace

void takekeys(const std::vector<Key>& got) {
  for (const Key& k : got) {
    if (k.pasteend) {
      con.inpaste = con.droppaste = false;
      continue;
    }
    if (k.pasted) {
      con.inpaste = true;
      if (con.droppaste) continue;
    }
    con.pc.keys.push_back(k);
  }
}

void catchup() {
  if (con.backend && con.pollsahead_us > 0) payschedule();
}

bool pollingahead() { return con.pollsahead_us > 0 && con.idleuntil_us > con.backend->nowus(); }

void chargepoll(std::int64_t us) {
  // A poll loop's answers are known while no key comes: the polls need
  // no look at the terminal each, only the time they take, paid in one
  // wait for a run of them instead of a slice every few polls.
  std::int64_t now = con.backend->nowus();
  if (con.idleuntil_us < now - kSliceUs) con.idleuntil_us = now;
  con.idleuntil_us += us;
  con.pollsahead_us += us;
  if (con.pollsahead_us >= kPollRunUs) payschedule();
}

void spend(std::int64_t us) {
  catchup();
  // Busy work runs on a schedule: each charge moves the end of the work
  // on, and the waits keep real time on that schedule, so the time the
  // work itself took and any oversleep are made up. A schedule left
  // behind (the program did other things meanwhile) starts again now.
  std::int64_t now = con.backend->nowus();
  if (con.idleuntil_us < now - kSliceUs) con.idleuntil_us = now;
  con.idleuntil_us += us;
  // Wait in slices of at least 2 ms: a real sleep is never finer than that.
  if (con.idleuntil_us - now < kSliceUs) return;
  // The frame's drawing counts against the pause: the wait ends on the
  // schedule however long the drawing took.
  present();
  std::int64_t left = con.idleuntil_us - con.backend->nowus();
  if (left <= 0) return;
  std::vector<Key> got;
  con.backend->wait(left, got);
  takekeys(got);
}
