/*
 * Keeps the emulated PC's screen memory, BIOS bytes and cursor, which direct memory access and the
 * video services both work on. reset() must run first, because the BIOS bytes start at zero and
 * hold the mode and row length that other code reads. The adapter it picks then decides which
 * screen segment and status port respond.
 */
#include "console/machine.h"
#include "base/screensize.h"

void Machine::reset(bool mono) {
  monoadapter = mono;
  adapter = mono ? Adapter::MDA : Adapter::VGA;
  bios.fill(0);
  bios[0x49] = mono ? 7 : 3;  // video mode
  bios[0x4A] = kCols;           // columns per row
  bios[0x84] = 24;            // rows minus one
  for (auto* m : {&colourmem, &monomem}) {
    for (std::size_t i = 0; i < m->size(); i += 2) {
      (*m)[i] = ' ';
      (*m)[i + 1] = 7;
    }
  }
  cursorshape = mono ? 0x0B0C : 0x0607;
  cursorrow = cursorcol = 0;
  portreads = 0;
  interrupts = true;
  keys.clear();
}

// Selection goes by the adapter, not the BIOS mode byte: if a program pokes mode 7 on a VGA,
// screenseg() gives B000h, which has no memory here and yields null.
byte* Machine::segment(word seg) {
  if (seg == kColourSeg && !monoadapter) return colourmem.data();
  if (seg == kMonoSeg && monoadapter) return monomem.data();
  return nullptr;
}

const byte* Machine::segment(word seg) const {
  return const_cast<Machine*>(this)->segment(seg);
}

byte Machine::peek(word seg, long off) const {
  if (seg == kBiosSeg) return off >= 0 && off < 256 ? bios[std::size_t(off)] : 0;
  const byte* m = segment(seg);
  if (!m || off < 0 || off >= kSegmentSize) return 0;
  return m[off];
}

void Machine::poke(word seg, long off, byte v) {
  if (seg == kBiosSeg) {
    if (off >= 0 && off < 256) bios[std::size_t(off)] = v;
    return;
  }
  byte* m = segment(seg);
  if (!m || off < 0 || off >= kSegmentSize) return;  // dropped
  m[off] = v;
  // Counts every stored byte, even an unchanged one; present() compares this count to skip
  // building a frame. BIOS writes return earlier and are not counted.
  ++screenwrites;
}

byte Machine::inport(word port) {
  // Only the active adapter's status port answers.
  word status = monoadapter ? 0x3BA : 0x3DA;
  if (port != status) return 0xFF;
  ++portreads;
  // Odd reads set the bits and even reads clear them, so a loop waiting for either state ends
  // within two reads.
  return (portreads & 1) ? 0x09 : 0x00;  // retrace and display-inactive bits
}

void Machine::int10(Regs& r) {
  switch (r.ah()) {
    case 0x01:
      cursorshape = r.cx;
      break;
    case 0x02:
      // DH is the row and DL the column: 0A05h gives row 10, column 5. Nothing is clamped;
      // currentframe() hides a cursor that lies off the screen.
      cursorrow = r.dx >> 8;
      cursorcol = r.dx & 0xFF;
      break;
    case 0x03:
      r.cx = cursorshape;
      r.dx = word((cursorrow << 8) | cursorcol);
      break;
    case 0x0F:
      r.ax = word((bios[0x4A] << 8) | bios[0x49]);
      r.bx &= 0x00FF;
      break;
    case 0x12:
      // MCGA and VGA answer the addressing service; EGA and VGA report
      // their configuration. MDA and CGA ignore both.
      if (r.bl() == 0x32 && (adapter == Adapter::MCGA || adapter == Adapter::VGA)) {
        // Echoing the function number in AL tells the caller the service exists; otherwise the
        // registers stay as they were.
        r.setal(0x12);
      } else if (r.bl() == 0x10 && (adapter == Adapter::EGAColour ||
                                    adapter == Adapter::EGAMono || adapter == Adapter::VGA)) {
        r.bx = adapter == Adapter::EGAMono ? 0x0103 : 0x0003;  // BH mono/colour, BL 256 KiB
        r.cx = 0x0009;                                           // switch settings
      }
      break;
    case 0x1C:
      if (adapter == Adapter::VGA) r.setal(0x1C);
      break;
    default:
      break;
  }
}
