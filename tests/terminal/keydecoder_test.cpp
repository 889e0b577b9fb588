// Terminal bytes to DOS key pairs, as real terminals send them.
#include "terminal/keydecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless/keynames.h"

namespace {

std::vector<Key> named(const std::string& script) {
  auto k = parsekeys(script);
  EXPECT_TRUE(k.has_value()) << script;
  return k.value_or(std::vector<Key>{});
}

std::string printable(const std::string& bytes) {
  std::string s;
  for (byte c : bytesof(bytes)) {
    if (c == 0x1b) s += "ESC ";
    else if (c < 32 || c >= 127) s += "\\x" + std::to_string(c) + " ";
    else s += char(c);
  }
  return s;
}

struct Case {
  const char* terminal;
  std::string bytes;
  const char* keys;  // key names of keynames.h
};

// What each terminal sends for a key, in its default modes.
const Case kCases[] = {
    // xterm: CSI and SS3 forms, modifiers as CSI 1;m X and CSI n;m ~
    {"xterm", "\x1b[A", "Up"}, {"xterm", "\x1bOA", "Up"}, {"xterm", "\x1b[B", "Down"},
    {"xterm", "\x1b[C", "Right"}, {"xterm", "\x1b[D", "Left"}, {"xterm", "\x1b[H", "Home"},
    {"xterm", "\x1b[F", "End"}, {"xterm", "\x1bOH", "Home"}, {"xterm", "\x1bOF", "End"},
    {"xterm", "\x1b[2~", "Ins"}, {"xterm", "\x1b[3~", "Del"}, {"xterm", "\x1b[5~", "PgUp"},
    {"xterm", "\x1b[6~", "PgDn"}, {"xterm", "\x1bOP", "F1"}, {"xterm", "\x1bOQ", "F2"},
    {"xterm", "\x1bOR", "F3"}, {"xterm", "\x1bOS", "F4"}, {"xterm", "\x1b[15~", "F5"},
    {"xterm", "\x1b[17~", "F6"}, {"xterm", "\x1b[18~", "F7"}, {"xterm", "\x1b[19~", "F8"},
    {"xterm", "\x1b[20~", "F9"}, {"xterm", "\x1b[21~", "F10"}, {"xterm", "\x1b[23~", "F11"},
    {"xterm", "\x1b[24~", "F12"}, {"xterm", "\x1b[1;2P", "ShiftF1"}, {"xterm", "\x1b[1;5P", "CtrlF1"},
    {"xterm", "\x1b[1;3P", "AltF1"}, {"xterm", "\x1b[1;2S", "ShiftF4"}, {"xterm", "\x1b[15;2~", "ShiftF5"},
    {"xterm", "\x1b[21;3~", "AltF10"}, {"xterm", "\x1b[23;2~", "ShiftF11"}, {"xterm", "\x1b[24;5~", "CtrlF12"},
    {"xterm", "\x1b[24;3~", "AltF12"}, {"xterm", "\x1b[1;5D", "CtrlLeft"}, {"xterm", "\x1b[1;5C", "CtrlRight"},
    {"xterm", "\x1b[1;5A", "CtrlUp"}, {"xterm", "\x1b[1;5B", "CtrlDown"}, {"xterm", "\x1b[1;3A", "AltUp"},
    {"xterm", "\x1b[1;2A", "Up"}, {"xterm", "\x1b[1;5H", "CtrlHome"}, {"xterm", "\x1b[1;5F", "CtrlEnd"},
    {"xterm", "\x1b[5;5~", "CtrlPgUp"}, {"xterm", "\x1b[6;5~", "CtrlPgDn"}, {"xterm", "\x1b[2;5~", "CtrlIns"},
    {"xterm", "\x1b[3;5~", "CtrlDel"}, {"xterm", "\x1b[3;3~", "AltDel"}, {"xterm", "\x1b[1;6D", "CtrlLeft"},
    {"xterm", "\x1b[1;7D", "AltLeft"}, {"xterm", "\x1b[1;9D", "AltLeft"}, {"xterm", "\x1b[Z", "ShiftTab"},
    {"xterm", "\x1bO2P", "ShiftF1"}, {"xterm", "\x1bO5C", "CtrlRight"},  // SS3 with a modifier
    {"xterm", "\x1b[27;5;97~", "CtrlA"}, {"xterm", "\x1b[27;3;120~", "AltX"},  // modifyOtherKeys
    {"xterm", "\r", "Enter"}, {"xterm", "\x7f", "Bksp"}, {"xterm", "\x08", "Bksp"}, {"xterm", "\t", "Tab"},
    {"xterm", "\x1b" "a", "AltA"}, {"xterm", "\x1bQ", "AltQ"}, {"xterm", "\x1b" "1", "Alt1"},
    {"xterm", "\x1b" "0", "Alt0"}, {"xterm", "\x1b" "9", "Alt9"}, {"xterm", "\x1b-", "AltMinus"},
    {"xterm", "\x1b=", "AltEquals"}, {"xterm", "\x01", "CtrlA"}, {"xterm", "\x13", "CtrlS"},
    {"xterm", "\x1a", "CtrlZ"}, {"xterm", "a Z 5 ~", "'a Z 5 ~'"},
    {"xterm", "\x1bOM", "Enter"}, {"xterm", "\x1bOq", "'1'"},  // keypad in application mode
    // tmux and screen
    {"tmux", "\x1b[1~", "Home"}, {"tmux", "\x1b[4~", "End"}, {"tmux", "\x1bOB", "Down"},
    {"tmux", "\x1b[1;5D", "CtrlLeft"}, {"tmux", "\x1b[1;5C", "CtrlRight"}, {"tmux", "\x1bOP", "F1"},
    {"tmux", "\x1b[1;2Q", "ShiftF2"}, {"tmux", "\x1b[17;5~", "CtrlF6"}, {"tmux", "\x1b[Z", "ShiftTab"},
    {"tmux", "\x1bx", "AltX"}, {"tmux", "\x1b" "5", "Alt5"}, {"tmux", "\x1b[3~", "Del"},
    // the Linux console
    {"linux", "\x1b[[A", "F1"}, {"linux", "\x1b[[B", "F2"}, {"linux", "\x1b[[C", "F3"},
    {"linux", "\x1b[[D", "F4"}, {"linux", "\x1b[[E", "F5"}, {"linux", "\x1b[17~", "F6"},
    {"linux", "\x1b[21~", "F10"}, {"linux", "\x1b[23~", "F11"}, {"linux", "\x1b[24~", "F12"},
    {"linux", "\x1b[25~", "ShiftF3"}, {"linux", "\x1b[26~", "ShiftF4"}, {"linux", "\x1b[28~", "ShiftF5"},
    {"linux", "\x1b[29~", "ShiftF6"}, {"linux", "\x1b[31~", "ShiftF7"}, {"linux", "\x1b[34~", "ShiftF10"},
    {"linux", "\x1b[1~", "Home"}, {"linux", "\x1b[4~", "End"}, {"linux", "\x1b[2~", "Ins"},
    {"linux", "\x1b[D", "Left"}, {"linux", "\x1b\t", "ShiftTab"}, {"linux", "\x7f", "Bksp"},
    {"linux", "\x1bm", "AltM"},
    // PuTTY in its default mode
    {"putty", "\x1b[11~", "F1"}, {"putty", "\x1b[12~", "F2"}, {"putty", "\x1b[13~", "F3"},
    {"putty", "\x1b[14~", "F4"}, {"putty", "\x1b[1~", "Home"}, {"putty", "\x1b[4~", "End"},
    {"putty", "\x1b[5~", "PgUp"}, {"putty", "\x1b\x1b[A", "AltUp"}, {"putty", "\x1b\x1b[11~", "AltF1"},
    {"putty", "\x1bOD", "Left"}, {"putty", "\x1b" "b", "AltB"},
    // rxvt: $ for Shift, ^ for Ctrl, @ for both; lower-case arrows
    {"rxvt", "\x1b[7~", "Home"}, {"rxvt", "\x1b[8~", "End"}, {"rxvt", "\x1b[11~", "F1"},
    {"rxvt", "\x1b[23$", "ShiftF11"}, {"rxvt", "\x1b[24$", "ShiftF12"}, {"rxvt", "\x1b[11^", "CtrlF1"},
    {"rxvt", "\x1b[24^", "CtrlF12"}, {"rxvt", "\x1b[11@", "CtrlF1"}, {"rxvt", "\x1b[2^", "CtrlIns"},
    {"rxvt", "\x1b[3^", "CtrlDel"}, {"rxvt", "\x1b[7^", "CtrlHome"}, {"rxvt", "\x1b[8^", "CtrlEnd"},
    {"rxvt", "\x1b[5^", "CtrlPgUp"}, {"rxvt", "\x1b[6^", "CtrlPgDn"}, {"rxvt", "\x1bOd", "CtrlLeft"},
    {"rxvt", "\x1bOc", "CtrlRight"}, {"rxvt", "\x1bOa", "CtrlUp"}, {"rxvt", "\x1b[d", "Left"},
    {"rxvt", "\x1b[3$", "Del"}, {"rxvt", "\x1b\x1b[D", "AltLeft"}, {"rxvt", "\x1b\x1b[11~", "AltF1"},
    {"rxvt", "\x1b\x1bOP", "AltF1"},
    // CSI u, as kitty and tmux's extended keys send it
    {"csi-u", "\x1b[97;5u", "CtrlA"}, {"csi-u", "\x1b[13u", "Enter"}, {"csi-u", "\x1b[27u", "Esc"},
    {"csi-u", "\x1b[9;2u", "ShiftTab"}, {"csi-u", "\x1b[120;3u", "AltX"}, {"csi-u", "\x1b[127u", "Bksp"},
};

TEST(KeyDecoder, EachTerminalsSequences) {
  for (const Case& c : kCases) {
    KeyDecoder d;
    d.feed(c.bytes);
    EXPECT_EQ(d.take(), named(c.keys)) << c.terminal << ": " << printable(c.bytes);
    EXPECT_FALSE(d.holding()) << c.terminal << ": " << printable(c.bytes);
  }
}

TEST(KeyDecoder, SequencesSplitAcrossReads) {
  // A read may end anywhere inside a sequence; the key comes out whole.
  for (const Case& c : kCases) {
    KeyDecoder d;
    std::vector<Key> got;
    for (char b : c.bytes) {
      d.feed(std::string(1, b));
      for (Key k : d.take()) got.push_back(k);
    }
    EXPECT_EQ(got, named(c.keys)) << c.terminal << ": " << printable(c.bytes);
  }
}

TEST(KeyDecoder, SeveralKeysInOneRead) {
  KeyDecoder d;
  d.feed("ab\x1b[B\x1b[1;5Dc\x1bOP\r");
  EXPECT_EQ(d.take(), named("'ab' Down CtrlLeft 'c' F1 Enter"));
}

struct EscCase {
  const char* what;
  std::vector<std::string> reads;  // bytes of each read; "" means the wait ran out
  const char* keys;
};

TEST(KeyDecoder, LoneEscapeAgainstSequencesAndAlt) {
  const EscCase cases[] = {
      {"a lone Esc waits, then is Esc", {"\x1b", ""}, "Esc"},
      {"Esc, too late for a sequence", {"\x1b", "", "[A"}, "Esc '[A'"},
      {"Esc and a letter at once is Alt", {"\x1bx"}, "AltX"},
      {"two Esc", {"\x1b\x1b", ""}, "Esc Esc"},
      {"Esc then O on its own is Alt+O", {"\x1bO", ""}, "AltO"},
      {"an unfinished sequence is dropped", {"\x1b[1;5", "", "z"}, "'z'"},
      {"a key then a lone Esc", {"\x1b[A\x1b", ""}, "Up Esc"},
      {"Esc before a character without an Alt code", {"\x1b!"}, "Esc '!'"},
      {"Esc before Ctrl+A", {"\x1b\x01"}, "Esc CtrlA"},
      {"the rest of a sequence in a later read", {"\x1b", "[", "1;5", "C"}, "CtrlRight"},
  };
  for (const EscCase& c : cases) {
    KeyDecoder d;
    std::vector<Key> got;
    for (const std::string& r : c.reads) {
      if (r.empty()) d.expire();
      else d.feed(r);
      for (Key k : d.take()) got.push_back(k);
    }
    EXPECT_EQ(got, named(c.keys)) << c.what;
    EXPECT_FALSE(d.holding()) << c.what;
  }
  KeyDecoder d;  // Esc then [ on its own: Alt+[
  d.feed("\x1b[");
  d.expire();
  EXPECT_EQ(d.take(), (std::vector<Key>{Key{0, 26}}));
}

TEST(KeyDecoder, HoldsOnlyWhatMayContinue) {
  KeyDecoder d;
  d.feed("\x1b");
  EXPECT_TRUE(d.holding());
  EXPECT_TRUE(d.take().empty());
  d.feed("[");
  EXPECT_TRUE(d.holding());
  d.feed("B");
  EXPECT_FALSE(d.holding());
  EXPECT_EQ(d.take(), named("Down"));
  d.feed("q");
  EXPECT_FALSE(d.holding());
}

TEST(KeyDecoder, TerminalReportsAndUnknownSequencesAreNotKeys) {
  const std::string noise[] = {
      "\x1b[201~",        // a paste's end mark outside a paste
      "\x1b[?1;2c",       // device attributes reply
      "\x1b[<0;10;5M",    // mouse report
      "\x1b[I",           // focus in
      "\x1b[99~",         // no such key
      "\x1bO~",           // no such key
      "\x1b[12;40R",      // cursor position report
  };
  for (const std::string& n : noise) {
    KeyDecoder d;
    d.feed(n + "x");
    EXPECT_EQ(d.take(), named("'x'")) << printable(n);
  }
}

TEST(KeyDecoder, ControlBytes) {
  const std::pair<std::string, Key> cases[] = {
      {std::string(1, '\0'), Key{0, 3}},  // Ctrl+Space: DOS's Ctrl+2
      {"\x08", Key{8, 0}},   {"\x7f", Key{8, 0}},  {"\r", Key{13, 0}},  {"\n", Key{10, 0}},
      {"\x1c", Key{28, 0}},  {"\x1f", Key{31, 0}}, {"\x1b\x7f", Key{0, 14}},  // Alt+Backspace
      {"\x1b\r", Key{0, 28}},                                                 // Alt+Enter
  };
  for (const auto& [bytes, key] : cases) {
    KeyDecoder d;
    d.feed(bytes);
    EXPECT_EQ(d.take(), std::vector<Key>{key}) << printable(bytes);
  }
}

TEST(KeyDecoder, Utf8TextBecomesCodePage437) {
  const std::pair<std::string, std::vector<Key>> cases[] = {
      {"é", {Key{130, 0}}},   {"ü", {Key{129, 0}}},  {"£", {Key{156, 0}}},  {"ß", {Key{225, 0}}},
      {"β", {Key{225, 0}}},   {"µ", {Key{230, 0}}},  {"°", {Key{248, 0}}},  {"½", {Key{171, 0}}},
      {"░", {Key{176, 0}}},   {"═", {Key{205, 0}}},  {"\u00a0", {Key{255, 0}}},
      {"€", {}},              // no code page 437 code
      {"😀", {}},             // four bytes, no code
      {"☺", {}},              // the picture of a control code is not Ctrl+A
      {"aéb", {Key{'a', 0}, Key{130, 0}, Key{'b', 0}}},
  };
  for (const auto& [text, keys] : cases) {
    KeyDecoder whole, split;
    whole.feed(text);
    EXPECT_EQ(whole.take(), keys) << text;
    std::vector<Key> got;
    for (char b : text) {
      split.feed(std::string(1, b));
      for (Key k : split.take()) got.push_back(k);
    }
    EXPECT_EQ(got, keys) << text << " a byte at a time";
  }
}

TEST(KeyDecoder, BytesThatAreNotUtf8AreLatin1) {
  KeyDecoder d;
  d.feed("\xe9" "A");  // é in Latin-1, then A
  EXPECT_EQ(d.take(), (std::vector<Key>{Key{130, 0}, Key{'A', 0}}));
  d.feed("\xc4");  // may be the start of a UTF-8 character
  EXPECT_TRUE(d.holding());
  d.expire();
  EXPECT_EQ(d.take(), (std::vector<Key>{Key{142, 0}}));  // Ä in Latin-1
}

TEST(KeyDecoder, TerminfoSequencesWinAndMayBeLonger) {
  KeyDecoder d;
  d.learn("\x1bOA", Key{0, 141});   // a terminal whose SS3 A means Ctrl+Up
  d.learn("\x1bXy", Key{0, 67});    // an odd one that starts like Alt+X
  d.learn("\x7f", Key{0, 59});      // not an Esc sequence: ignored
  d.feed("\x1bOA");
  EXPECT_EQ(d.take(), named("CtrlUp"));
  d.feed("\x1bX");
  EXPECT_TRUE(d.take().empty());
  d.feed("y");
  EXPECT_EQ(d.take(), named("F9"));
  d.feed("\x1bX");
  d.expire();
  EXPECT_EQ(d.take(), named("AltX"));
  d.feed("\x7f");
  EXPECT_EQ(d.take(), named("Bksp"));
}

TEST(KeyDecoder, TerminfoNamesCoverTheKeys) {
  auto has = [](const char* cap, const char* key) {
    for (const TerminfoKey& t : terminfokeys())
      if (std::string(t.cap) == cap) return t.key == *keybyname(key);
    return false;
  };
  EXPECT_TRUE(has("kf1", "F1"));
  EXPECT_TRUE(has("kf12", "F12"));
  EXPECT_TRUE(has("kcub1", "Left"));
  EXPECT_TRUE(has("kLFT5", "CtrlLeft"));
  EXPECT_TRUE(has("kRIT5", "CtrlRight"));
  EXPECT_TRUE(has("kHOM3", "AltHome"));
  EXPECT_TRUE(has("kdch1", "Del"));
  EXPECT_TRUE(has("kcbt", "ShiftTab"));
}

TEST(KeyNames, EveryKeyPrintsAsTheNameThatTypesIt) {
  // Failures print keys by these names, so a named key must read back as
  // itself (a quoted character as in a script); the rest show their bytes.
  for (int ch = 0; ch < 256; ++ch)
    for (int scan : {0, 15, 59, 71, 80, 115, 119, 120, 133, 147, 163, 200}) {
      Key k{byte(scan ? 0 : ch), byte(scan)};
      std::string n = keyname(k);
      if (n.rfind("Key{", 0) == 0) continue;
      EXPECT_EQ(named(n), std::vector<Key>{k}) << n;
    }
  EXPECT_EQ(keyname(Key{13, 0}), "Enter");
  EXPECT_EQ(keyname(Key{8, 0}), "Bksp");
  EXPECT_EQ(keyname(Key{'\'', 0}), "Key{0x27, 0x00}");  // a script cannot quote it
  EXPECT_EQ(keyname(Key{0, 80}), "Down");
  EXPECT_EQ(keyname(Key{'a', 0}), "'a'");
  EXPECT_EQ(keyname(Key{0xE9, 0}), "Key{0xE9, 0x00}");
  EXPECT_EQ(keyname(Key{0, 200}), "Key{0x00, 0xC8}");
}

TEST(KeyDecoder, EscDelay) {
  EXPECT_EQ(escdelayms(nullptr), 25);
  EXPECT_EQ(escdelayms(""), 25);
  EXPECT_EQ(escdelayms("100"), 100);
  EXPECT_EQ(escdelayms("0"), 0);
  EXPECT_EQ(escdelayms("fast"), 25);
  EXPECT_EQ(escdelayms("-5"), 25);
  EXPECT_EQ(escdelayms("99999999"), 10000);
}

}  // namespace

// A bracketed paste: its bytes are text whatever they hold (a pasted Esc
// or arrow sequence is no key of its own), each marked pasted, then one
// end mark; however the reads cut it, and keys after it are typed ones.
TEST(KeyDecoder, BracketedPasteIsMarkedTextThenItsEnd) {
  const std::string body = "ab\x1b[Acd\r\xc3\xa9" + std::string(5000, 'x');
  const std::string bytes = "\x1b[200~" + body + "\x1b[201~q";
  for (std::size_t cut : {std::size_t(1), std::size_t(3), std::size_t(7), std::size_t(4096)}) {
    KeyDecoder d;
    std::vector<Key> keys;
    for (std::size_t at = 0; at < bytes.size(); at += cut) {
      d.feed(bytes.substr(at, cut));
      for (const Key& k : d.take()) keys.push_back(k);
    }
    ASSERT_EQ(keys.size(), 9u + 5000u + 2u) << cut;
    const std::vector<Key> start = {{'a', 0}, {'b', 0}, {27, 0}, {'[', 0}, {'A', 0}, {'c', 0}, {'d', 0}, {13, 0}, {130, 0}};
    for (std::size_t i = 0; i < keys.size() - 2; ++i) {
      EXPECT_TRUE(keys[i].pasted) << cut << " key " << i;
      Key plain = keys[i];
      plain.pasted = false;
      EXPECT_EQ(plain, (i < start.size() ? start[i] : Key{'x', 0})) << cut << " key " << i;
    }
    EXPECT_TRUE(keys[keys.size() - 2].pasteend) << cut;
    EXPECT_EQ(keys.back(), (Key{'q', 0})) << cut;
  }
}
