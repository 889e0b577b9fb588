// What a terminal backend does for the console: show the emulated screen,
// deliver keys, wait, sound, and put the terminal back on the way out.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/screensize.h"
#include "base/types.h"

// A cell as one number: character | attribute << 8.
constexpr std::uint32_t packcell(byte ch, byte at) { return ch | std::uint32_t(at) << 8; }

// A snapshot of the visible display: 80 x 25 cells of (character, attribute).
struct Frame {
  std::array<byte, 2 * kCells> cells{};
  bool mono = false;
  bool cursorvisible = false;
  int cursorrow = 0, cursorcol = 0;  // 0-based
  int cursorstart = 6, cursorend = 7;  // scan lines of the cursor shape
  bool operator==(const Frame&) const = default;
  byte ch(int row, int col) const { return cells[std::size_t(((row - 1) * kCols + col - 1) * 2)]; }
  byte attrib(int row, int col) const { return cells[std::size_t(((row - 1) * kCols + col - 1) * 2 + 1)]; }
  // Cell `i` (row-major from 0) packed as by packcell().
  std::uint32_t packed(int i) const { return packcell(cells[std::size_t(2 * i)], cells[std::size_t(2 * i + 1)]); }
};

class Backend {
 public:
  virtual ~Backend() = default;
  // The machine is a monochrome adapter (no colours, or NO_COLOR).
  virtual bool mono() const = 0;
  // Show the frame; only what changed needs to reach the terminal.
  virtual void present(const Frame& f) = 0;
  // Wait up to `us` microseconds (for ever when negative) for keys; return
  // early once at least one arrived, appending the keys to `out`.
  virtual void wait(std::int64_t us, std::vector<Key>& out) = 0;
  // A monotonic clock in microseconds (virtual in the headless backend).
  virtual std::int64_t nowus() = 0;
  virtual void sound(int hz) = 0;
  virtual void nosound() = 0;
  virtual void bell() = 0;
  // Put the terminal back as it was; safe to call more than once.
  virtual void restore() = 0;
  // One line for standard error, written after restore().
  virtual void errorline(const std::string& line) = 0;
  // End the process (the headless backend throws instead).
  [[noreturn]] virtual void exitprocess(int code) = 0;
};
