// Colours computed once: for every attribute byte, the graphic rendition the
// terminal gives it (colour numbers and attributes, for the terminal's colour
// count and the colour or monochrome adapter), and the bytes that take the
// terminal from one rendition to another, built from terminfo.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "terminal/termattr.h"
#include "terminal/termcaps.h"

struct Rendition {
  enum : unsigned char { kBold = 1, kBlink = 2, kUnderline = 4, kReverse = 8 };
  short fg = -1, bg = -1;   // terminal colour numbers; -1 the terminal's own
  unsigned char flags = 0;
  bool operator==(const Rendition&) const = default;
};

class ColourTable {
 public:
  ColourTable(const TermCaps& caps, Depth depth);

  const Rendition& rendition(byte a) const { return renditions_[a]; }
  // A monochrome adapter hides the character of this attribute.
  bool invisible(byte a) const { return invisible_[a]; }
  // Append what takes the pen from `from` to `to`: one SGR with only the
  // parameters that changed where the terminal's sequences are all SGRs.
  // Returns true when a full reset (sgr0) went out on the way.
  bool change(const Rendition& from, const Rendition& to, std::string& out) const;

 private:
  // The sequences from pen `base` (after a reset, if `reset`) to `to`.
  void steps(const Rendition& base, const Rendition& to, bool reset, std::string& out) const;

  std::array<Rendition, 256> renditions_{};
  std::array<bool, 256> invisible_{};
  std::array<std::string, 256> fg_, bg_;  // SGR parameters, or whole sequences
  std::string on_[4], off_[4];            // per flag bit
  std::string sgr0_;
  bool merge_ = false;  // every sequence is CSI <params> m
  bool offok_ = false;  // SGR 22/24/25/27 turn single attributes off
};
