// The emulated PC under the library: screen memory, BIOS data area bytes,
// the display status port, the video services and the keyboard queue.
#pragma once
#include <array>
#include <deque>

#include "base/types.h"

// Register block for the video services (interrupt 10h).
struct Regs {
  word ax = 0, bx = 0, cx = 0, dx = 0;
  byte ah() const { return byte(ax >> 8); }
  byte al() const { return byte(ax & 0xFF); }
  byte bh() const { return byte(bx >> 8); }
  byte bl() const { return byte(bx & 0xFF); }
  void setal(byte v) { ax = (ax & 0xFF00) | v; }
};

// The display adapters the video services can answer as.
enum class Adapter { MDA, CGA, EGAColour, EGAMono, MCGA, VGA };

struct Machine {
  static constexpr int kSegmentSize = 0x8000;  // 32 KiB per screen segment
  static constexpr word kColourSeg = 0xB800;
  static constexpr word kMonoSeg = 0xB000;
  static constexpr word kBiosSeg = 0x40;

  std::array<byte, kSegmentSize> colourmem{};
  std::array<byte, kSegmentSize> monomem{};
  std::array<byte, 256> bios{};  // segment 40h, offsets 00h..FFh

  bool monoadapter = false;  // a monochrome adapter instead of a VGA
  Adapter adapter = Adapter::VGA;  // what the adapter queries answer
  word cursorshape = 0x0607;
  int cursorrow = 0, cursorcol = 0;  // hardware cursor, 0-based
  unsigned portreads = 0;            // drives the retrace bits
  unsigned long screenwrites = 0;    // bytes stored into screen memory
  bool interrupts = true;
  std::deque<Key> keys;              // the keyboard buffer

  // Power on: mode 3 on a VGA, or mode 7 on a monochrome adapter; screen
  // filled with spaces in light grey on black; cursor at the top left.
  void reset(bool mono);

  byte videomode() const { return bios[0x49]; }
  word screenseg() const { return videomode() == 7 ? kMonoSeg : kColourSeg; }

  // Memory access. Anything outside the two screen segments and the BIOS
  // data area reads 0 and is never written.
  byte peek(word seg, long off) const;
  void poke(word seg, long off, byte v);

  // Display status port (3DAh colour, 3BAh mono). Its retrace bits toggle
  // on every read, so any wait for them ends at once.
  byte inport(word port);

  void cli() { interrupts = false; }
  void sti() { interrupts = true; }

  // Interrupt 10h: 01h set cursor shape, 02h set cursor position,
  // 03h read cursor shape and position, 0Fh video mode, 12h EGA services,
  // 1Ch video state (VGA only).
  void int10(Regs& r);

  bool cursorhidden() const { return (cursorshape & 0x2000) != 0; }
  // The first page of the active segment, as the display shows it.
  const byte* visiblepage() const { return monoadapter ? monomem.data() : colourmem.data(); }

 private:
  byte* segment(word seg);
  const byte* segment(word seg) const;
};
