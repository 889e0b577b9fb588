/*
 * Translates between raw input bytes and lists of events, where an event is a key or, when empty,
 * an idle moment. decodeinput runs the bytes through the terminal's key decoder, with marker bytes
 * for what plain typing cannot express; encodeinput goes the other way. Seeds written as text pass
 * through readseeds and parseseed into events, and Seed::bytes turns those into input that
 * decodeinput understands.
 */
#include "fuzzinput.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "support/headless/keynames.h"
#include "base/cp437.h"
#include "base/keycodes.h"
#include "terminal/keydecoder.h"

namespace {

// None of these three values occurs in UTF-8, so they cannot be mistaken for part of an encoded
// glyph.
constexpr std::uint8_t kPair = 0xFF, kPause = 0xFE, kIdle = 0xFD;

// What xterm sends for an extended key, or "" for none.
std::string xtermbytes(byte scan) {
  namespace sc = scancode;
  switch (scan) {
    case sc::kUp: return "\x1b[A";
    case sc::kDown: return "\x1b[B";
    case sc::kRight: return "\x1b[C";
    case sc::kLeft: return "\x1b[D";
    case sc::kHome: return "\x1b[H";
    case sc::kEnd: return "\x1b[F";
    case sc::kPgUp: return "\x1b[5~";
    case sc::kPgDn: return "\x1b[6~";
    case sc::kIns: return "\x1b[2~";
    case sc::kDel: return "\x1b[3~";
    case sc::fkey(1): return "\x1bOP";
    case sc::fkey(2): return "\x1bOQ";
    case sc::fkey(3): return "\x1bOR";
    case sc::fkey(4): return "\x1bOS";
    case sc::kShiftTab: return "\x1b[Z";
    default: return "";
  }
}

}  // namespace

std::vector<Event> decodeinput(const std::uint8_t* data, std::size_t size) {
  std::vector<Event> out;
  KeyDecoder dec;
  // Sequences as a terminal description gives them, which win over the
  // decoder's own (here the same meaning, through the other path).
  dec.learn("\x1bOP", Key{0, scancode::fkey(1)});
  dec.learn("\x1b[1;5D", Key{0, scancode::kCtrlLeft});
  auto take = [&] {
    for (Key k : dec.take())
      if (k.ch != '/') out.push_back(k);
  };
  // The refuse mark counts only as the very first byte and produces no event; the size test comes
  // first because the input may be empty.
  for (std::size_t i = size && data[0] == kRefuse ? 1 : 0; i < size; ++i) {
    std::uint8_t b = data[i];
    if (b == kPair || b == kPause || b == kIdle) {
      dec.expire();  // a marker ends what the decoder holds
      take();
      if (b == kIdle) out.push_back(std::nullopt);
      if (b == kPair) {
        // Bytes missing at the end read as 0. The jump past them may overshoot `size`, which
        // simply ends the loop.
        Key k{i + 1 < size ? data[i + 1] : byte(0), i + 2 < size ? data[i + 2] : byte(0)};
        i += 2;
        if (k.ch != '/') out.push_back(k);
      }
      continue;
    }
    dec.feed(std::string_view(reinterpret_cast<const char*>(data + i), 1));
    take();
  }
  dec.expire();
  take();
  return out;
}

std::string encodeinput(const std::vector<Event>& events) {
  std::string s;
  for (const Event& e : events) {
    if (!e) {
      s += char(kIdle);
      continue;
    }
    Key k = *e;
    std::string x;
    // Without the pause an Esc followed by the keys [ and A would decode as the Up arrow.
    if (k.ch == 27 && k.scan == 0) {
      x = "\x1b";
      x += char(kPause);
    } else if (k.ch == 13 || k.ch == 8 || k.ch == 9 || (k.ch >= 0x20 && k.ch < 0x7F)) {
      if (k.scan == 0) x = std::string(1, char(k.ch));
    } else if (k.ch >= 0x80 && k.ch != 255 && k.scan == 0) {
      appendutf8(x, cp437glyph(k.ch));
    } else if (k.ch == 0) {
      x = xtermbytes(k.scan);
    }
    // Whatever has no plain form, such as Ctrl-Left or a letter with a scan code, is written as
    // three bytes: the marker, ch and scan.
    if (x.empty()) {
      x = char(kPair);
      x += char(k.ch);
      x += char(k.scan);
    }
    s += x;
  }
  return s;
}

std::optional<std::vector<Event>> parseseed(const std::string& line) {
  std::vector<Event> out;
  std::string chunk;
  auto flush = [&]() -> bool {
    auto keys = parsekeys(chunk);
    chunk.clear();
    if (!keys) return false;
    for (Key k : *keys) out.push_back(k);
    return true;
  };
  std::size_t i = 0;
  while (i < line.size()) {
    // Quoted text is copied whole, quotes included, so the word Idle inside it stays typed text. A
    // quote that is never closed rejects the line.
    if (line[i] == '\'') {
      std::size_t j = line.find('\'', i + 1);
      if (j == std::string::npos) return std::nullopt;
      chunk += line.substr(i, j - i + 1);
      i = j + 1;
      continue;
    }
    if (line.compare(i, 4, "Idle") == 0 && (i + 4 == line.size() || line[i + 4] == ' ') &&
        (i == 0 || line[i - 1] == ' ')) {
      // The keys collected so far go out first, which keeps them ahead of the idle event.
      if (!flush()) return std::nullopt;
      out.push_back(std::nullopt);
      i += 4;
      continue;
    }
    chunk += line[i++];
  }
  if (!flush()) return std::nullopt;
  return out;
}

std::string Seed::bytes() const { return (refuse ? std::string(1, char(kRefuse)) : "") + encodeinput(events); }

std::vector<Seed> readseeds(const std::string& path) {
  std::vector<Seed> seeds;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '#') continue;
    // \xHH in a line is that byte (code page 437 letters, typed).
    std::string bytes;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 2, "\\x") == 0 && i + 3 < line.size() && std::isxdigit(byte(line[i + 2])) &&
          std::isxdigit(byte(line[i + 3]))) {
        bytes += char(std::stoi(line.substr(i + 2, 2), nullptr, 16));
        i += 3;
      } else {
        bytes += line[i];
      }
    }
    Seed seed;
    const std::string refuse = "refuse: ";
    // `first` was found in `line` but fits `bytes` too: only spaces precede it, and those are
    // copied one for one.
    if (bytes.compare(first, refuse.size(), refuse) == 0) {
      seed.refuse = true;
      bytes = bytes.substr(first + refuse.size());
    }
    // A line that does not parse is left out without a message.
    if (auto s = parseseed(bytes)) {
      seed.events = *s;
      seeds.push_back(seed);
    }
  }
  return seeds;
}
