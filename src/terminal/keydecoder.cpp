#include "terminal/keydecoder.h"

#include <cstdlib>
#include <optional>

#include "base/cp437.h"
#include "base/keycodes.h"

namespace {

namespace sc = scancode;

// The keys that carry modifiers, and their DOS scan codes plain, with
// Shift, with Ctrl and with Alt.
enum Nav { kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn, kIns, kDel, kF1 };
struct Scans {
  byte plain, shift, ctrl, alt;
};
constexpr Scans fscans(int n) { return {sc::fkey(n), sc::shiftfkey(n), sc::ctrlfkey(n), sc::altfkey(n)}; }
constexpr Scans kScans[] = {
    {sc::kUp, sc::kUp, sc::kCtrlUp, sc::kAltUp},
    {sc::kDown, sc::kDown, sc::kCtrlDown, sc::kAltDown},
    {sc::kLeft, sc::kLeft, sc::kCtrlLeft, sc::kAltLeft},
    {sc::kRight, sc::kRight, sc::kCtrlRight, sc::kAltRight},
    {sc::kHome, sc::kHome, sc::kCtrlHome, sc::kAltHome},
    {sc::kEnd, sc::kEnd, sc::kCtrlEnd, sc::kAltEnd},
    {sc::kPgUp, sc::kPgUp, sc::kCtrlPgUp, sc::kAltPgUp},
    {sc::kPgDn, sc::kPgDn, sc::kCtrlPgDn, sc::kAltPgDn},
    {sc::kIns, sc::kIns, sc::kCtrlIns, sc::kAltIns},
    {sc::kDel, sc::kDel, sc::kCtrlDel, sc::kAltDel},
    fscans(1), fscans(2), fscans(3), fscans(4), fscans(5), fscans(6),
    fscans(7), fscans(8), fscans(9), fscans(10), fscans(11), fscans(12)};
constexpr int kNavCount = int(sizeof kScans / sizeof kScans[0]);

// Modifier bits of an xterm modifier parameter m: m - 1 holds 1 Shift,
// 2 Alt, 4 Ctrl, 8 Meta. Alt (or Meta) wins over Ctrl, Ctrl over Shift,
// as DOS reports one of them.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;
// Caps Lock and Num Lock (64, 128) are not modifiers here.
int modbits(long m) { return m > 1 && m <= 256 ? int(m - 1) & 15 : 0; }

Key navkey(int nav, int bits) {
  const Scans& s = kScans[nav];
  byte scan = (bits & (kAlt | kMeta)) ? s.alt : (bits & kCtrl) ? s.ctrl : (bits & kShift) ? s.shift : s.plain;
  return Key{0, scan};
}

// An extended key with Alt added, as Esc in front of a sequence means.
Key altified(Key k) {
  if (k.ch != 0) return k;
  for (const Scans& s : kScans)
    if (k.scan == s.plain || k.scan == s.shift || k.scan == s.ctrl || k.scan == s.alt) return Key{0, s.alt};
  return k;
}

// Alt with a character, where DOS has a code for it.
std::optional<Key> altkey(byte c) {
  if (c < 128) {
    if (byte k = sc::altletter(char(c))) return Key{0, k};
  }
  if (c >= '0' && c <= '9') return Key{0, sc::altdigit(char(c))};
  switch (c) {
    case '-': return Key{0, sc::kAltMinus};
    case '=': return Key{0, sc::kAltEquals};
    case '[': return Key{0, sc::kAltLeftBracket};
    case ']': return Key{0, sc::kAltRightBracket};
    case ';': return Key{0, sc::kAltSemicolon};
    case '\'': return Key{0, sc::kAltQuote};
    case '`': return Key{0, sc::kAltBackquote};
    case '\\': return Key{0, sc::kAltBackslash};
    case ',': return Key{0, sc::kAltComma};
    case '.': return Key{0, sc::kAltPeriod};
    case '/': return Key{0, sc::kAltSlash};
    case 8: case 127: return Key{0, sc::kAltBackspace};
    case 13: return Key{0, sc::kAltEnter};
    case 9: return Key{0, sc::kShiftTab};  // Esc Tab is the Linux console's Shift+Tab
    default: return std::nullopt;
  }
}

// A byte below 32, or 127, on its own.
Key controlkey(byte b) {
  if (b == 0) return Key{0, sc::kCtrlSpace};
  if (b == 127) return Key{keychar::kBackspace, 0};  // Backspace as most terminals send it
  return Key{b, 0};
}

// A character with modifiers, as CSI u and xterm's modifyOtherKeys give it.
std::optional<Key> charkey(long code, long m) {
  int bits = modbits(m);
  bool alt = bits & (kAlt | kMeta), ctrl = bits & kCtrl, shift = bits & kShift;
  if (code == 9 && shift) return Key{0, sc::kShiftTab};
  if (code == 8 || code == 127) return alt ? Key{0, sc::kAltBackspace} : Key{keychar::kBackspace, 0};
  if (code == 9 || code == 13 || code == 27) {
    if (alt && code != 27) return altkey(byte(code));
    return Key{byte(code), 0};
  }
  if (code < 0 || code > 0x10FFFF) return std::nullopt;
  if (alt && code < 128) {
    if (auto k = altkey(byte(code))) return k;
  }
  if (ctrl) {
    if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) return Key{byte(code & 31), 0};
    if (code == ' ' || code == '@' || code == '2') return Key{0, sc::kCtrlSpace};
    if (code >= '[' && code <= '_') return Key{byte(code & 31), 0};
  }
  if (code < 32) return controlkey(byte(code));
  if (auto b = cp437fromunicode(char32_t(code))) return Key{*b, 0};
  return std::nullopt;
}

// The number of a CSI n ~ key: the key and whether Shift is implied (the
// Linux console and rxvt send Shift+F3..F10 as F13..F20).
std::optional<std::pair<int, int>> tildekey(long n) {
  switch (n) {
    case 1: case 7: return std::pair{int(kHome), 0};
    case 2: return std::pair{int(kIns), 0};
    case 3: return std::pair{int(kDel), 0};
    case 4: case 8: return std::pair{int(kEnd), 0};
    case 5: return std::pair{int(kPgUp), 0};
    case 6: return std::pair{int(kPgDn), 0};
    case 11: case 12: case 13: case 14: case 15: return std::pair{int(kF1 + n - 11), 0};
    case 17: case 18: case 19: case 20: case 21: return std::pair{int(kF1 + 5 + n - 17), 0};
    case 23: case 24: return std::pair{int(kF1 + 10 + n - 23), 0};
    case 25: case 26: return std::pair{int(kF1 + 2 + n - 25), kShift};
    case 28: case 29: return std::pair{int(kF1 + 4 + n - 28), kShift};
    case 31: case 32: case 33: case 34: return std::pair{int(kF1 + 6 + n - 31), kShift};
    default: return std::nullopt;
  }
}

std::optional<int> letternav(byte f) {
  switch (f) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'C': return kRight;
    case 'D': return kLeft;
    case 'H': return kHome;
    case 'F': return kEnd;
    case 'P': case 'Q': case 'R': case 'S': return kF1 + (f - 'P');
    default: return std::nullopt;
  }
}

// A sequence at the front of `s` (Esc, then [ or O): its length (0 when
// more bytes are needed) and the key, if it is one.
struct Seq {
  std::size_t len = 0;
  std::optional<Key> key;
};

// Parameters "n;m:x;..." as numbers; an empty one is -1. The first few
// are kept (no key has more), the count and the last one always: a key
// builds nothing on the heap.
struct Numbers {
  static constexpr std::size_t kKept = 4;
  long kept[kKept] = {};
  long last = -1;
  std::size_t count = 0;
  std::size_t size() const { return count; }
  long operator[](std::size_t i) const { return i < kKept ? kept[i] : -1; }
  long back() const { return last; }
};

Numbers numbers(std::string_view p) {
  Numbers v;
  std::size_t i = 0;
  while (true) {
    long n = -1;
    bool sub = false;
    while (i < p.size() && p[i] != ';') {
      if (p[i] == ':') sub = true;
      if (!sub && p[i] >= '0' && p[i] <= '9') n = (n < 0 ? 0 : n) * 10 + (p[i] - '0');
      if (n > 1000000) n = 1000000;
      ++i;
    }
    if (v.count < Numbers::kKept) v.kept[v.count] = n;
    v.last = n;
    ++v.count;
    if (i >= p.size()) break;
    ++i;
  }
  return v;
}

constexpr std::size_t kLongest = 64;  // longer unfinished sequences are noise

Seq csi(std::string_view s) {
  if (s.size() < 3) return {};
  if (s[2] == '[') {  // the Linux console's F1..F5
    if (s.size() < 4) return {};
    byte c = byte(s[3]);
    if (c >= 'A' && c <= 'E') return {4, navkey(kF1 + c - 'A', 0)};
    return {4, std::nullopt};
  }
  std::size_t i = 2;
  bool privatemark = false;
  if (s[i] == '<' || s[i] == '=' || s[i] == '>' || s[i] == '?') privatemark = true, ++i;
  std::size_t pstart = i;
  while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
  std::string_view params = s.substr(pstart, i - pstart);
  // rxvt ends its Shift-modified keys in '$', which is otherwise an
  // intermediate byte.
  bool rxvtshift = i < s.size() && s[i] == '$' && !params.empty();
  if (!rxvtshift)
    while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
  if (i >= s.size()) return s.size() > kLongest ? Seq{s.size(), std::nullopt} : Seq{};
  byte f = byte(s[i]);
  if (!rxvtshift && (f < 0x40 || f > 0x7E)) return {i, std::nullopt};  // broken: drop what came
  Seq q{i + 1, std::nullopt};
  if (privatemark) return q;  // mouse and terminal reports: not keys

  Numbers n = numbers(params);
  long first = n[0] < 0 ? 1 : n[0];
  long mod = n.size() >= 2 && n[1] > 0 ? n[1] : 1;
  // A key's modifier is 1 to 16; anything else here is a report (a cursor
  // position ends in R, like F3).
  bool keylike = mod <= 16 && n.size() <= 2;
  if (f == '~' || f == '$' || f == '^' || f == '@') {
    if (f == '~' && first == 27 && n.size() >= 3) {
      q.key = charkey(n[2], mod);
      return q;
    }
    auto t = tildekey(first);
    if (!t || !keylike) return q;
    int bits = modbits(mod) | t->second;
    if (f == '$') bits |= kShift;
    if (f == '^') bits |= kCtrl;
    if (f == '@') bits |= kCtrl | kShift;
    q.key = navkey(t->first, bits);
  } else if (f == 'u') {
    q.key = charkey(first, mod);
  } else if (f == 'Z') {
    q.key = Key{0, sc::kShiftTab};
  } else if (f >= 'a' && f <= 'd') {  // rxvt: Shift with an arrow
    static constexpr int kArrow[] = {kUp, kDown, kRight, kLeft};
    q.key = navkey(kArrow[f - 'a'], kShift);
  } else if (auto nav = letternav(f); nav && keylike && first == 1) {
    q.key = navkey(*nav, modbits(mod));
  }
  return q;
}

Seq ss3(std::string_view s) {
  std::size_t i = 2;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
  if (i >= s.size()) return s.size() > kLongest ? Seq{s.size(), std::nullopt} : Seq{};
  byte f = byte(s[i]);
  if (f < 0x40 || f > 0x7E) return {i, std::nullopt};
  Seq q{i + 1, std::nullopt};
  Numbers n = numbers(s.substr(2, i - 2));
  long mod = n.back() > 0 ? n.back() : 1;
  if (auto nav = letternav(f)) {
    q.key = navkey(*nav, modbits(mod));
  } else if (f >= 'a' && f <= 'd') {  // rxvt: Ctrl with an arrow
    static constexpr int kArrow[] = {kUp, kDown, kRight, kLeft};
    q.key = navkey(kArrow[f - 'a'], kCtrl);
  } else if (f == 'M') {
    q.key = Key{keychar::kEnter, 0};  // keypad Enter
  } else if (f >= 'j' && f <= 'y') {
    static constexpr char kPad[] = "*+,-./0123456789";
    q.key = Key{byte(kPad[f - 'j']), 0};
  } else if (f == 'X') {
    q.key = Key{'=', 0};
  }
  return q;
}

Seq sequence(std::string_view s) { return s[1] == '[' ? csi(s) : ss3(s); }

}  // namespace

void KeyDecoder::learn(std::string_view seq, Key k) {
  if (seq.size() < 2 || seq[0] != '\x1b') return;
  for (auto& [s, key] : learned_)
    if (s == seq) {
      key = k;
      return;
    }
  learned_.emplace_back(std::string(seq), k);
}

void KeyDecoder::feed(std::string_view bytes) {
  buf_.append(bytes);
  decode(false);
}

void KeyDecoder::expire() { decode(true); }

std::vector<Key> KeyDecoder::take() {
  std::vector<Key> keys;
  keys.swap(out_);
  return keys;
}

void KeyDecoder::take(std::vector<Key>& into) {
  into.clear();
  into.swap(out_);  // the two buffers take turns, keeping their room
}

void KeyDecoder::decode(bool final) {
  while (!buf_.empty()) {
    std::size_t n = decodefront(final);
    if (n == 0) break;
    buf_.erase(0, n);
  }
}

std::size_t KeyDecoder::learned(bool final, bool& wait) {
  std::size_t best = 0;
  Key k;
  wait = false;
  for (const auto& [seq, key] : learned_) {
    if (buf_.compare(0, seq.size(), seq) == 0 && buf_.size() >= seq.size()) {
      if (seq.size() > best) best = seq.size(), k = key;
    } else if (seq.size() > buf_.size() && seq.compare(0, buf_.size(), buf_) == 0) {
      wait = !final;
    }
  }
  if (best) {
    out_.push_back(k);
    wait = false;
  }
  return best;
}

std::size_t KeyDecoder::decodefront(bool final) {
  std::string_view s = buf_;
  // A paste the terminal marks (bracketed paste): its bytes are text, and
  // its end comes as a mark of its own.
  static constexpr std::string_view kPasteStart = "\x1b[200~", kPasteEnd = "\x1b[201~";
  if (inpaste_) {
    if (s.starts_with(kPasteEnd)) {
      inpaste_ = false;
      Key end;
      end.pasteend = true;
      out_.push_back(end);
      return kPasteEnd.size();
    }
    if (kPasteEnd.starts_with(s) && !final) return 0;
    std::size_t before = out_.size();
    std::size_t n = text(final);
    for (std::size_t k = before; k < out_.size(); ++k) out_[k].pasted = true;
    return n;
  }
  if (s.starts_with(kPasteStart)) {
    inpaste_ = true;
    return kPasteStart.size();
  }
  bool wait = false;
  if (std::size_t n = learned(final, wait)) return n;
  if (wait) return 0;
  if (byte(buf_[0]) == 0x1b) return escape(final);
  return text(final);
}

std::size_t KeyDecoder::text(bool final) {
  byte b = byte(buf_[0]);
  if (b >= 0x80) return utf8(final);
  out_.push_back(b < 32 || b == 127 ? controlkey(b) : Key{b, 0});
  return 1;
}

std::size_t KeyDecoder::escape(bool final) {
  std::string_view s = buf_;
  if (s.size() == 1) {
    if (!final) return 0;
    out_.push_back(Key{keychar::kEsc, 0});
    return 1;
  }
  byte c = byte(s[1]);
  if (c == '[' || c == 'O') {
    Seq q = sequence(s);
    if (q.len == 0) {
      if (!final) return 0;
      if (s.size() == 2) {  // Alt+[ or Alt+O after all
        out_.push_back(*altkey(c == '[' ? '[' : 'o'));
        return 2;
      }
      return s.size();  // an unfinished sequence: dropped
    }
    if (q.key) out_.push_back(*q.key);
    return q.len;
  }
  if (c == 0x1b && s.size() == 2 && !final) return 0;
  if (c == 0x1b && s.size() > 2 && (s[2] == '[' || s[2] == 'O')) {
    // Esc in front of a sequence: rxvt's Alt with a cursor or function key.
    Seq q = sequence(s.substr(1));
    if (q.len == 0) {
      if (!final) return 0;
    } else {
      if (q.key) out_.push_back(altified(*q.key));
      return q.len + 1;
    }
  }
  if (auto k = altkey(c)) {
    out_.push_back(*k);
    return 2;
  }
  out_.push_back(Key{keychar::kEsc, 0});
  return 1;
}

std::size_t KeyDecoder::utf8(bool final) {
  // UTF-8; a byte that does not fit is taken as a Latin-1 character.
  std::string_view s = buf_;
  byte b = byte(s[0]);
  auto single = [&] {
    if (auto c = cp437fromunicode(b)) out_.push_back(Key{*c, 0});
    return std::size_t(1);
  };
  std::size_t len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (len == 0) return single();
  for (std::size_t k = 1; k < len && k < s.size(); ++k)
    if ((byte(s[k]) & 0xC0) != 0x80) return single();
  if (s.size() < len) return final ? single() : 0;
  char32_t u = b & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) u = u << 6 | (byte(s[k]) & 0x3F);
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (u < kLeast[len] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return single();
  if (auto c = cp437fromunicode(u)) out_.push_back(Key{*c, 0});
  return len;
}

const std::vector<TerminfoKey>& terminfokeys() {
  static const std::vector<TerminfoKey> t = [] {
    std::vector<TerminfoKey> v;
    static constexpr const char* kF[] = {"kf1", "kf2", "kf3", "kf4", "kf5",  "kf6",
                                         "kf7", "kf8", "kf9", "kf10", "kf11", "kf12"};
    for (int i = 0; i < 12; ++i) v.push_back({kF[i], navkey(kF1 + i, 0)});
    struct Named {
      const char *plain, *shift, *alt, *ctrl;
      int nav;
    };
    static constexpr Named kNamed[] = {
        {"kcuu1", "kri", "kUP3", "kUP5", kUp},       {"kcud1", "kind", "kDN3", "kDN5", kDown},
        {"kcub1", "kLFT", "kLFT3", "kLFT5", kLeft},  {"kcuf1", "kRIT", "kRIT3", "kRIT5", kRight},
        {"khome", "kHOM", "kHOM3", "kHOM5", kHome},  {"kend", "kEND", "kEND3", "kEND5", kEnd},
        {"kpp", "kPRV", "kPRV3", "kPRV5", kPgUp},    {"knp", "kNXT", "kNXT3", "kNXT5", kPgDn},
        {"kich1", "kIC", "kIC3", "kIC5", kIns},      {"kdch1", "kDC", "kDC3", "kDC5", kDel}};
    for (const Named& n : kNamed) {
      v.push_back({n.plain, navkey(n.nav, 0)});
      v.push_back({n.shift, navkey(n.nav, kShift)});
      v.push_back({n.alt, navkey(n.nav, kAlt)});
      v.push_back({n.ctrl, navkey(n.nav, kCtrl)});
    }
    v.push_back({"kcbt", Key{0, sc::kShiftTab}});
    v.push_back({"kent", Key{keychar::kEnter, 0}});
    return v;
  }();
  return t;
}

int escdelayms(const char* escdelay) {
  if (!escdelay || !*escdelay) return 25;
  char* end = nullptr;
  long v = std::strtol(escdelay, &end, 10);
  if (*end != '\0' || v < 0) return 25;
  return v > 10000 ? 10000 : int(v);
}

static_assert(kNavCount == kF1 + 12, "one scan row per key");
