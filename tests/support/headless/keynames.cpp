/*
 * Translates between key names and the character and scan code pairs the program reads. One table,
 * built on first use, serves both directions: parsekeys splits a script into words and looks each
 * up through keybyname, and keyname goes from a key back to a name for messages.
 */
#include "support/headless/keynames.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <utility>

#include "base/keycodes.h"

namespace {

// Names to keys, and each key back to the first name given for it (Enter,
// not CtrlM).
struct Tables {
  std::map<std::string, Key> bynames;
  std::map<std::pair<byte, byte>, std::string> names;
};

const Tables& tables() {
  static const Tables t = [] {
    Tables tt;
    std::map<std::string, Key>& m = tt.bynames;
    auto add = [&](const std::string& n, Key k) {
      // The two maps treat repeats differently. Assignment lets a later key replace an earlier one
      // of the same name, while emplace keeps the first name given to a key. So Bksp and Backspace
      // both parse, but the key is reported as Bksp. The order of the calls below therefore
      // matters.
      m[n] = k;
      tt.names.emplace(std::pair(k.ch, k.scan), n);
    };
    namespace sc = scancode;
    auto ext = [&](const std::string& n, byte scan) { add(n, Key{0, scan}); };
    auto chr = [&](const std::string& n, int ch) { add(n, Key{byte(ch), 0}); };
    chr("Enter", keychar::kEnter); chr("Esc", keychar::kEsc);
    chr("Bksp", keychar::kBackspace); chr("Backspace", keychar::kBackspace);
    chr("Tab", keychar::kTab); chr("Space", ' ');
    ext("ShiftTab", sc::kShiftTab);
    ext("Home", sc::kHome); ext("Up", sc::kUp); ext("PgUp", sc::kPgUp); ext("Left", sc::kLeft);
    ext("Right", sc::kRight); ext("End", sc::kEnd); ext("Down", sc::kDown); ext("PgDn", sc::kPgDn);
    ext("Ins", sc::kIns); ext("Del", sc::kDel);
    ext("CtrlLeft", sc::kCtrlLeft); ext("CtrlRight", sc::kCtrlRight); ext("CtrlEnd", sc::kCtrlEnd);
    ext("CtrlPgDn", sc::kCtrlPgDn); ext("CtrlHome", sc::kCtrlHome); ext("CtrlPgUp", sc::kCtrlPgUp);
    ext("CtrlUp", sc::kCtrlUp); ext("CtrlDown", sc::kCtrlDown); ext("CtrlIns", sc::kCtrlIns);
    ext("CtrlDel", sc::kCtrlDel);
    ext("AltHome", sc::kAltHome); ext("AltUp", sc::kAltUp); ext("AltPgUp", sc::kAltPgUp);
    ext("AltLeft", sc::kAltLeft); ext("AltRight", sc::kAltRight); ext("AltEnd", sc::kAltEnd);
    ext("AltDown", sc::kAltDown); ext("AltPgDn", sc::kAltPgDn); ext("AltIns", sc::kAltIns);
    ext("AltDel", sc::kAltDel);
    for (int i = 1; i <= 12; ++i) {
      std::string n = std::to_string(i);
      ext("F" + n, sc::fkey(i));
      ext("ShiftF" + n, sc::shiftfkey(i));
      ext("CtrlF" + n, sc::ctrlfkey(i));
      ext("AltF" + n, sc::altfkey(i));
    }
    for (char c = 'A'; c <= 'Z'; ++c) ext(std::string("Alt") + c, sc::altletter(c));
    for (char d = '0'; d <= '9'; ++d) ext(std::string("Alt") + d, sc::altdigit(d));
    ext("AltMinus", sc::kAltMinus); ext("AltEquals", sc::kAltEquals);
    // CtrlA is 1 and CtrlZ is 26. These come after the named keys, so that CtrlM, which is 13,
    // does not take the name from Enter.
    for (char c = 'A'; c <= 'Z'; ++c) chr(std::string("Ctrl") + c, c - 'A' + 1);
    return tt;
  }();
  return t;
}

const std::map<std::string, Key>& table() { return tables().bynames; }

}  // namespace

std::optional<Key> keybyname(const std::string& name) {
  auto it = table().find(name);
  if (it != table().end()) return it->second;
  // A single character that is not in the table stands for itself, case kept, so q and Q are
  // different keys. A longer unknown name fails, which exposes misspelt scripts.
  if (name.size() == 1) return Key{byte(name[0]), 0};
  return std::nullopt;
}

std::optional<std::vector<Key>> parsekeys(const std::string& script) {
  std::vector<Key> out;
  std::size_t i = 0;
  while (i < script.size()) {
    if (std::isspace(static_cast<unsigned char>(script[i]))) { ++i; continue; }
    // Quoted text becomes one key per character, spaces included, and names inside it are not
    // looked up: 'Up' types U and p. There is no escape for a quote, and an empty pair adds
    // nothing.
    if (script[i] == '\'') {
      std::size_t j = script.find('\'', i + 1);
      if (j == std::string::npos) return std::nullopt;
      for (std::size_t k = i + 1; k < j; ++k) out.push_back(Key{byte(script[k]), 0});
      i = j + 1;
      continue;
    }
    std::size_t j = i;
    while (j < script.size() && !std::isspace(static_cast<unsigned char>(script[j]))) ++j;
    auto k = keybyname(script.substr(i, j - i));
    // One bad word rejects the whole script, and the keys collected so far are dropped.
    if (!k) return std::nullopt;
    out.push_back(*k);
    i = j;
  }
  return out;
}

std::string keyname(Key k) {
  auto it = tables().names.find(std::pair(k.ch, k.scan));
  if (it != tables().names.end()) return it->second;
  // Printable characters come back in quotes, a form parsekeys accepts. The quote character is
  // left out because it cannot be written that way, so it falls to the hexadecimal form below,
  // which is for reading only.
  if (k.scan == 0 && k.ch > ' ' && k.ch < 127 && k.ch != '\'')
    return std::string("'") + char(k.ch) + "'";
  char buf[32];
  std::snprintf(buf, sizeof buf, "Key{0x%02X, 0x%02X}", k.ch, k.scan);
  return buf;
}
