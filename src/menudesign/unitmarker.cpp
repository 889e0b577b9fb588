#include "menudesign/unitmarker.h"

#include "menudesign/unitwriter.h"

namespace {

constexpr std::string_view kDesign = "design ";

std::string lowered(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

bool cut(std::string_view& s, std::string_view head) {
  if (s.substr(0, head.size()) != head) return false;
  s.remove_prefix(head.size());
  return true;
}

// The text after the last `key` in `s`, which is cut there.
std::optional<std::string> tail(std::string_view& s, std::string_view key) {
  std::size_t at = s.rfind(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::string t(s.substr(at + key.size()));
  s = s.substr(0, at);
  return t;
}

}  // namespace

std::string markerline(const UnitMarker& m, const Dialect& unit) {
  std::string t = std::string(kDesign) + m.name + ": " + (m.menu ? "menu program " : "window ") +
                  std::to_string(m.number) + " of " + m.file + ", " + m.dialect->name;
  // A record's language names its record and procedure; the other its SUB.
  if (m.menu)
    t += m.dialect->menurecord ? ", record " + m.procname + ", procedure " + m.menuname
                               : ", " + lowered(m.dialect->procword) + " " + m.procname;
  return commentline(unit, t);
}

std::optional<UnitMarker> readmarker(std::string_view line, const Dialect& unit) {
  std::string_view s = line;
  if (!cut(s, commentstart(unit)) || !s.ends_with(unit.frameend)) return std::nullopt;
  s.remove_suffix(std::string_view(unit.frameend).size());
  if (!cut(s, kDesign)) return std::nullopt;
  UnitMarker m;
  std::size_t colon = s.find(": ");
  if (colon == std::string_view::npos) return std::nullopt;
  m.name = std::string(s.substr(0, colon));
  // The unit writer gives only identifiers; anything else is no marker.
  if (m.name.empty()) return std::nullopt;
  for (char c : m.name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      return std::nullopt;
  s.remove_prefix(colon + 2);
  if (cut(s, "menu program "))
    m.menu = true;
  else if (!cut(s, "window "))
    return std::nullopt;
  // Read from the end: the names come last, the language's name before
  // them (the last ", NAME" that ends the text or is followed by ", "), and
  // the file, which may hold anything, before that.
  std::size_t best = std::string_view::npos, bestend = 0;
  for (const Dialect* d : dialects()) {
    const std::string key = std::string(", ") + d->name;
    for (std::size_t at = s.rfind(key); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : s.rfind(key, at - 1)) {
      const std::string_view after = s.substr(at + key.size());
      if (!after.empty() && !after.starts_with(", ")) continue;
      if (best == std::string_view::npos || at > best) {
        best = at;
        bestend = at + key.size();
        m.dialect = d;
      }
      break;
    }
  }
  if (best == std::string_view::npos) return std::nullopt;
  std::string_view n = s.substr(bestend);
  s = s.substr(0, best);
  if (m.menu) {
    if (m.dialect->menurecord) {
      auto proc = tail(n, ", procedure ");
      auto rec = proc ? tail(n, ", record ") : std::nullopt;
      if (!rec || !n.empty()) return std::nullopt;
      m.procname = *rec;
      m.menuname = *proc;
    } else {
      auto sub = tail(n, ", " + lowered(m.dialect->procword) + " ");
      if (!sub || !n.empty()) return std::nullopt;
      m.procname = *sub;
    }
  } else if (!n.empty()) {
    return std::nullopt;
  }
  std::size_t of = s.find(" of ");
  if (of == std::string_view::npos || of == 0 || of > 9) return std::nullopt;
  for (char c : s.substr(0, of))
    if (c < '0' || c > '9') return std::nullopt;
  m.number = std::stoi(std::string(s.substr(0, of)));
  m.file = std::string(s.substr(of + 4));
  return m;
}
