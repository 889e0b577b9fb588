#include "menudesign/unitmarker.h"

namespace {

constexpr std::string_view kDesign = "design ";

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

std::string markerline(const UnitMarker& m, char unitlang) {
  std::string t = std::string(kDesign) + m.name + ": " + (m.menu ? "menu program " : "window ") +
                  std::to_string(m.number) + " of " + m.file + ", " +
                  (m.lang == 'B' ? "Basic" : "Pascal");
  if (m.menu)
    t += m.lang == 'B' ? ", sub " + m.procname
                       : ", record " + m.procname + ", procedure " + m.menuname;
  return unitlang == 'B' ? "' " + t : "{ " + t + " }";
}

std::optional<UnitMarker> readmarker(std::string_view line, char& unitlang) {
  std::string_view s = line;
  if (cut(s, "{ ") && s.size() >= 2 && s.substr(s.size() - 2) == " }") {
    unitlang = 'P';
    s.remove_suffix(2);
  } else if (s = line, cut(s, "' ")) {
    unitlang = 'B';
  } else {
    return std::nullopt;
  }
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
  // The names come last and the file before them, so read from the end.
  if (m.menu) {
    if (auto sub = tail(s, ", sub ")) {
      m.procname = *sub;
    } else {
      auto proc = tail(s, ", procedure ");
      auto rec = proc ? tail(s, ", record ") : std::nullopt;
      if (!rec) return std::nullopt;
      m.procname = *rec;
      m.menuname = *proc;
    }
  }
  auto lang = tail(s, ", ");
  if (!lang || (*lang != "Pascal" && *lang != "Basic")) return std::nullopt;
  m.lang = *lang == "Basic" ? 'B' : 'P';
  std::size_t of = s.find(" of ");
  if (of == std::string_view::npos || of == 0 || of > 9) return std::nullopt;
  for (char c : s.substr(0, of))
    if (c < '0' || c > '9') return std::nullopt;
  m.number = std::stoi(std::string(s.substr(0, of)));
  m.file = std::string(s.substr(of + 4));
  return m;
}
