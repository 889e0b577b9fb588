// One input of the whole-program fuzz target: what a user types, as the
// terminal would send it, with a few markers between the bytes.
//
//   0xFF ch scan   a key as a DOS pair, past the decoder (any key event)
//   0xFE           the terminal pauses: held bytes are complete (a lone Esc)
//   0xFD           nobody types until the program waits for a key (Idle)
//   any other byte a terminal byte, decoded by the real KeyDecoder
//
// An input that begins with 0xFC runs where the output files cannot be
// written (windows.txt, TESTMENU.PAS and TESTMENU.BAS are folders), so the
// saves end in the runtime error report.
//
// Keys with the character '/' are dropped, so every file the program
// writes stays in the directory it runs in.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/types.h"

// A key, or nullopt for an Idle spell.
using Event = std::optional<Key>;

std::vector<Event> decodeinput(const std::uint8_t* data, std::size_t size);

// The bytes of `events`: keys an xterm sends as bytes go as those bytes
// (Esc with a pause after it), the others as 0xFF pairs.
std::string encodeinput(const std::vector<Event>& events);

// A line of the seed file as events: key names and quoted text as the
// headless backend takes them ("Space Enter '10' Enter Idle Esc").
// Returns nullopt on a name it does not know.
std::optional<std::vector<Event>> parseseed(const std::string& line);

// The first byte of an input whose files are refused.
constexpr std::uint8_t kRefuse = 0xFC;

// A seed: its events, and whether its files are refused.
struct Seed {
  std::vector<Event> events;
  bool refuse = false;
  std::string bytes() const;  // the input
};

// The seed file: one script per line, "refuse: " in front for a run whose
// files are refused; blank lines and # comments skipped.
std::vector<Seed> readseeds(const std::string& path);
