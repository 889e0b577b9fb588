// Colours computed once: for every attribute byte, the look the terminal
// gives it (colour numbers and attributes, for the terminal's colour count
// and the colour or monochrome adapter), and the bytes that change the
// terminal's pen from one look to another, built from terminfo.
#pragma once
#include <array>
#include <string>

#include "terminal/cellstyle.h"
#include "terminal/termcaps.h"

struct Look {
  enum : unsigned char { kBold = 1, kBlink = 2, kUnderline = 4, kReverse = 8 };
  short fg = -1, bg = -1;   // terminal colour numbers; -1 the terminal's own
  unsigned char flags = 0;
  bool operator==(const Look&) const = default;
};

class ColourTable {
 public:
  ColourTable(const TermCaps& caps, Depth depth);

  const Look& look(byte a) const { return looks_[a]; }
  // A monochrome adapter hides the character of this attribute.
  bool invisible(byte a) const { return invisible_[a]; }
  // Append what takes the pen from `from` to `to`: one SGR with only the
  // parameters that changed where the terminal's sequences are all SGRs.
  // Returns true when a full reset (sgr0) went out on the way.
  bool change(const Look& from, const Look& to, std::string& out) const;

 private:
  void add(std::string& params, std::string& seqs, const std::string& code) const;
  // The sequences from pen `base` (after a reset, if `reset`) to `to`.
  std::string steps(const Look& base, const Look& to, bool reset) const;

  std::array<Look, 256> looks_{};
  std::array<bool, 256> invisible_{};
  std::array<std::string, 256> fg_, bg_;  // SGR parameters, or whole sequences
  std::string on_[4], off_[4];            // per flag bit
  std::string sgr0_;
  bool merge_ = false;  // every sequence is CSI <params> m
  bool offok_ = false;  // SGR 22/24/25/27 turn single attributes off
};
