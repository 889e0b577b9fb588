#include "terminal/colourtable.h"

namespace {

// The parameters of a lone "CSI <digits and semicolons> m", or nothing.
bool sgrparams(const std::string& seq, std::string& params) {
  if (seq.size() < 3 || seq.compare(0, 2, "\x1b[") != 0 || seq.back() != 'm') return false;
  params = seq.substr(2, seq.size() - 3);
  for (char c : params)
    if (!(c >= '0' && c <= '9') && c != ';') return false;
  return !params.empty();
}

// A colour sequence for ANSI colour number `n`: setaf/setab, or the older
// setf/setb, which count red and blue the other way round (as the PC does).
std::string colourseq(const std::string& ansi, const std::string& old, int n) {
  if (!ansi.empty() || old.empty()) return TermCaps::expand(ansi, n);
  int pc = (n & ~5) | (n & 1) << 2 | (n & 4) >> 2;
  return TermCaps::expand(old, pc);
}

}  // namespace

ColourTable::ColourTable(const TermCaps& caps, Depth depth) {
  sgr0_ = caps.sgr0;
  const std::string* flagcaps[4] = {&caps.bold, &caps.blink, &caps.smul, &caps.rev};
  static const char* const kOff[4] = {"22", "25", "24", "27"};
  // Merge only where every sequence used is a plain SGR; the single "off"
  // codes only on terminals of the colour era (a real VT100 lacks them).
  merge_ = caps.sgr0.find("\x1b[m") != std::string::npos || caps.sgr0.find("\x1b[0m") != std::string::npos;
  for (int i = 0; i < 4; ++i) {
    std::string p;
    if (flagcaps[i]->empty()) continue;
    if (sgrparams(*flagcaps[i], p)) on_[i] = p;
    else merge_ = false, on_[i] = *flagcaps[i];
  }
  offok_ = caps.colours >= 8;
  for (int i = 0; i < 4; ++i) off_[i] = kOff[i];

  for (int a = 0; a < 256; ++a) {
    TermAttr s = termattr(byte(a), depth);
    Rendition l;
    l.fg = short(s.fg), l.bg = short(s.bg);
    if (s.bold && !caps.bold.empty()) l.flags |= Rendition::kBold;
    if (s.blink && !caps.blink.empty()) l.flags |= Rendition::kBlink;
    if (s.underline && !caps.smul.empty()) l.flags |= Rendition::kUnderline;
    if (s.reverse && !caps.rev.empty()) l.flags |= Rendition::kReverse;
    renditions_[std::size_t(a)] = l;
    invisible_[std::size_t(a)] = s.invisible;
  }
  // The colour sequences of the numbers in use.
  for (const Rendition& l : renditions_) {
    if (l.fg >= 0 && fg_[std::size_t(l.fg)].empty()) {
      std::string seq = colourseq(caps.setaf, caps.setf, l.fg), p;
      if (sgrparams(seq, p)) fg_[std::size_t(l.fg)] = p;
      else merge_ = false, fg_[std::size_t(l.fg)] = seq;
    }
    if (l.bg >= 0 && bg_[std::size_t(l.bg)].empty()) {
      std::string seq = colourseq(caps.setab, caps.setb, l.bg), p;
      if (sgrparams(seq, p)) bg_[std::size_t(l.bg)] = p;
      else merge_ = false, bg_[std::size_t(l.bg)] = seq;
    }
  }
  if (!merge_) {
    // Whole sequences throughout.
    for (int i = 0; i < 4; ++i)
      if (!on_[i].empty() && on_[i][0] != '\x1b') on_[i] = "\x1b[" + on_[i] + "m";
    for (auto* set : {&fg_, &bg_})
      for (std::string& s : *set)
        if (!s.empty() && s[0] != '\x1b') s = "\x1b[" + s + "m";
    offok_ = false;
  }
}

void ColourTable::steps(const Rendition& base, const Rendition& to, bool reset, std::string& out) const {
  // Appended in place: a frame's buffer has the room, so a change of pen
  // builds no string of its own.
  std::size_t params = out.size() + 2;
  bool any = false;
  auto add = [&](std::string_view code) {
    if (code.empty()) return;
    if (merge_ && any) out += ';';
    out += code;
    any = true;
  };
  if (merge_) out += "\x1b[";
  if (reset) {
    if (merge_) add("0");
    else out += sgr0_;
  }
  for (int i = 0; i < 4; ++i) {
    unsigned bit = 1u << i;
    if (base.flags & ~to.flags & bit) add(off_[i]);
    if (to.flags & ~base.flags & bit) add(on_[i]);
  }
  if (to.fg != base.fg) add(to.fg < 0 ? std::string_view("39") : std::string_view(fg_[std::size_t(to.fg)]));
  if (to.bg != base.bg) add(to.bg < 0 ? std::string_view("49") : std::string_view(bg_[std::size_t(to.bg)]));
  if (!merge_) return;
  // A reset alone is the shortest SGR there is: no parameter at all.
  if (out.size() == params + 1 && out.back() == '0') out.pop_back();
  out += 'm';
}

bool ColourTable::change(const Rendition& from, const Rendition& to, std::string& out) const {
  if (from == to) return false;
  unsigned off = from.flags & ~to.flags;
  bool tofault = (to.fg < 0 && from.fg >= 0) || (to.bg < 0 && from.bg >= 0);
  bool reset = (off && !offok_) || (tofault && !offok_);
  std::size_t at = out.size();
  steps(reset ? Rendition{} : from, to, reset, out);
  if (merge_ && !reset) {
    // Turning things off one by one can be longer than starting again
    // from the reset (bold off is 22, the reset no parameter at all).
    std::size_t again = out.size();
    steps(Rendition{}, to, true, out);
    if (out.size() - again < again - at) out.erase(at, again - at);
    else out.resize(again);
  }
  return reset && !merge_;
}
