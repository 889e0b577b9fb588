#include "support/headless/keynames.h"

#include <cctype>
#include <map>

namespace {

const std::map<std::string, Key>& table() {
  static const std::map<std::string, Key> t = [] {
    std::map<std::string, Key> m;
    auto ext = [&](const std::string& n, int scan) { m[n] = Key{0, byte(scan)}; };
    auto chr = [&](const std::string& n, int ch) { m[n] = Key{byte(ch), 0}; };
    chr("Enter", 13); chr("Esc", 27); chr("Bksp", 8); chr("Backspace", 8);
    chr("Tab", 9); chr("Space", 32);
    ext("ShiftTab", 15);
    ext("Home", 71); ext("Up", 72); ext("PgUp", 73); ext("Left", 75); ext("Right", 77);
    ext("End", 79); ext("Down", 80); ext("PgDn", 81); ext("Ins", 82); ext("Del", 83);
    ext("CtrlLeft", 115); ext("CtrlRight", 116); ext("CtrlEnd", 117); ext("CtrlPgDn", 118);
    ext("CtrlHome", 119); ext("CtrlPgUp", 132);
    ext("CtrlUp", 141); ext("CtrlDown", 145); ext("CtrlIns", 146); ext("CtrlDel", 147);
    ext("AltHome", 151); ext("AltUp", 152); ext("AltPgUp", 153); ext("AltLeft", 155);
    ext("AltRight", 157); ext("AltEnd", 159); ext("AltDown", 160); ext("AltPgDn", 161);
    ext("AltIns", 162); ext("AltDel", 163);
    for (int i = 1; i <= 10; ++i) {
      std::string n = std::to_string(i);
      ext("F" + n, 58 + i);
      ext("ShiftF" + n, 83 + i);
      ext("CtrlF" + n, 93 + i);
      ext("AltF" + n, 103 + i);
    }
    ext("F11", 133); ext("F12", 134); ext("ShiftF11", 135); ext("ShiftF12", 136);
    ext("CtrlF11", 137); ext("CtrlF12", 138); ext("AltF11", 139); ext("AltF12", 140);
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const int firsts[] = {16, 30, 44};
    for (int r = 0; r < 3; ++r)
      for (int i = 0; rows[r][i]; ++i) ext(std::string("Alt") + rows[r][i], firsts[r] + i);
    for (int d = 1; d <= 9; ++d) ext("Alt" + std::to_string(d), 119 + d);
    ext("Alt0", 129); ext("AltMinus", 130); ext("AltEquals", 131);
    for (char c = 'A'; c <= 'Z'; ++c) chr(std::string("Ctrl") + c, c - 'A' + 1);
    return m;
  }();
  return t;
}

}  // namespace

std::optional<Key> keybyname(const std::string& name) {
  auto it = table().find(name);
  if (it != table().end()) return it->second;
  if (name.size() == 1) return Key{byte(name[0]), 0};
  return std::nullopt;
}

std::optional<std::vector<Key>> parsekeys(const std::string& script) {
  std::vector<Key> out;
  std::size_t i = 0;
  while (i < script.size()) {
    if (std::isspace(static_cast<unsigned char>(script[i]))) { ++i; continue; }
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
    if (!k) return std::nullopt;
    out.push_back(*k);
    i = j;
  }
  return out;
}
