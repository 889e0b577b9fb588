// The field line editor: key scripts against integer, real and string
// fields, with the value, exit code, cursor, beeps and screen they leave.
#include <gtest/gtest.h>

#include <cmath>

#include "forms/editfield.h"
#include "forms/formfixture.h"
#include "forms/formsstate.h"

namespace {

// The field starts at window (5, 3): screen column 15, row 8.
constexpr int kX = 5, kY = 3, kRow = kY + kWinY - 1, kCol = kX + kWinX - 1;

// '_' stands for an empty cell (code 255) in expected screen text.
std::string cells(std::string s) {
  for (char& c : s)
    if (c == '_') c = char(255);
  return s;
}

struct EditFieldTest : FormTest {
  editvalue v;
  int16 exitcode = -99;
  bool left = false;

  void edit(char type, int width, int decimals, const std::string& keys) {
    f.keys(keys);
    GotoXY(kX, kY);
    left = runs([&] { editfield(v, type, int16(width), int16(decimals), exitcode, kEditAttr, kNormAttr); });
  }
  int cell() const { return WhereX() - kX + 1; }
  // Check what the screen shows of the field, and where the cursor is.
  void expectscreen(const std::string& shown) {
    Frame s = screen();
    EXPECT_EQ(rowtext(s, kRow, kCol, int(shown.size())), cells(shown)) << dump(s);
    EXPECT_EQ(spanattr(s, kRow, kCol, int(shown.size())), left ? kNormAttr : kEditAttr);
    EXPECT_EQ(WhereY(), kY);
    if (left) {
      EXPECT_EQ(WhereX(), kX);  // back on the first cell
      EXPECT_EQ(con.TextAttr, kNormAttr);
    }
    EXPECT_EQ(f.hb.bells, 0);  // nothing typed rings the console bell
  }
};

struct Outcome {
  bool left;     // the field was left (else the script ran out while editing)
  int exitcode;  // when left
  int cell;      // when not: the cursor's cell
  int beeps;
};

struct IntCase {
  const char* name;
  int16 start;
  int width;
  const char* keys;
  Outcome out;
  int16 value;  // stored, when left
  const char* shown;
};
// A case prints as what was typed, so the test list and a failure say it.
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name << " (\"" << c.keys << "\")"; }

const IntCase kIntCases[] = {
    {"zero opens empty; Enter stores 0", 0, 5, "Enter", {true, 1, 0, 0}, 0, "    0"},
    {"12a then Enter: cursor on the a", 0, 3, "'12a' Enter", {false, 0, 3, 2}, 0, "12a"},
    {"the gap: cursor on the empty cell before the 3", 0, 5, "'12' Right '3' Enter",
     {false, 0, 3, 1}, 0, "12_3_"},
    {"-7 converts", 0, 4, "'-7' Enter", {true, 1, 0, 0}, -7, "  -7"},
    {"+7 converts", 0, 4, "'+7' Enter", {true, 1, 0, 0}, 7, "   7"},
    {"$1F is 31", 0, 4, "'$1F' Enter", {true, 1, 0, 0}, 31, "  31"},
    {"a typed space before 12", 0, 4, "' 12' Enter", {true, 1, 0, 0}, 12, "  12"},
    {"1, space, 2 fails at 2", 0, 4, "'1 2' Enter", {false, 0, 2, 1}, 0, "1 2_"},
    {"typing into the last cell ends with 2", 0, 3, "'123'", {true, 2, 0, 0}, 123, "123"},
    {"Esc with invalid text stays", 0, 4, "'x' Esc", {false, 0, 1, 1}, 0, "x___"},
    {"Esc with valid text stores", 5, 4, "'42' Esc", {true, 0, 0, 0}, 42, "  42"},
    {"text wider than the field opens cut", 12345, 3, "Enter", {true, 1, 0, 0}, 123, "123"},
    {"a negative number opens in cell 1", -5, 4, "", {false, 0, 1, 0}, 0, "-5__"},
    {"the low 16 bits are kept", 0, 5, "'70000'", {true, 2, 0, 0}, 4464, " 4464"},
    {"beyond 32 bits: cursor on the digit", 0, 12, "'99999999999' Enter", {false, 0, 10, 1}, 0,
     "99999999999_"},
    {"Left in cell 1 beeps", 7, 3, "Left Enter", {true, 1, 0, 1}, 7, "  7"},
    {"Right past the last cell beeps", 7, 2, "Right Right Right '5'", {true, 2, 0, 2}, 75, "75"},
    {"Backspace in cell 1 beeps", 7, 3, "Bksp Enter", {true, 1, 0, 1}, 7, "  7"},
    {"Backspace deletes left of the cursor", 123, 3, "Right Right Bksp Enter", {true, 1, 0, 0},
     13, " 13"},
    {"Del deletes under the cursor", 123, 3, "Del Enter", {true, 1, 0, 0}, 23, " 23"},
    {"a field emptied by Del stores 0", 5, 3, "Del Enter", {true, 1, 0, 0}, 0, "  0"},
    {"Ctrl+Left in cell 1 beeps", 12, 3, "CtrlLeft Enter", {true, 1, 0, 1}, 12, " 12"},
    {"Ctrl+Left goes to cell 1", 123, 3, "Right Right CtrlLeft '9' Enter", {true, 1, 0, 0}, 923,
     "923"},
    {"Ctrl+Right goes after the text", 12, 5, "CtrlRight '3' Enter", {true, 1, 0, 0}, 123,
     "  123"},
    {"Ctrl+Right in a full field: the last cell", 123, 3, "CtrlRight '9'", {true, 2, 0, 0}, 129,
     "129"},
    {"Ctrl+Right in an empty field: cell 1", 0, 3, "Right CtrlRight '4' Enter",
     {true, 1, 0, 0}, 4, "  4"},
    {"an extended key ends with its code", 0, 3, "'7' F1", {true, 59, 0, 0}, 7, "  7"},
    {"PgDn too", 0, 3, "PgDn", {true, 81, 0, 0}, 0, "  0"},
    {"Up too", 0, 3, "Up", {true, 72, 0, 0}, 0, "  0"},
    {"leading empty cells are dropped", 0, 5, "Right Right '5' Enter", {true, 1, 0, 0}, 5,
     "    5"},
    {"a fault past the last cell: cursor held in it", 0, 1, "'-'", {false, 0, 1, 2}, 0, "-"},
    {"insert in a full field: the last falls off", 123, 3, "Ins '9' Enter", {true, 1, 0, 0},
     912, "912"},
    {"typed letters are caught on leaving", 0, 3, "'abc'", {false, 0, 1, 1}, 0, "abc"},
};

class IntFields : public EditFieldTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntFields, Script) {
  const IntCase& c = GetParam();
  v.i = c.start;
  edit('I', c.width, 0, c.keys);
  ASSERT_EQ(left, c.out.left) << dump(screen());
  if (left) {
    EXPECT_EQ(exitcode, c.out.exitcode);
    EXPECT_EQ(v.i, c.value);
  } else {
    EXPECT_EQ(cell(), c.out.cell);
  }
  EXPECT_EQ(beeps(), c.out.beeps);
  expectscreen(c.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, IntFields, ::testing::ValuesIn(kIntCases),
                         [](const auto& i) { return casename(i.index, i.param.name); });

struct RealCase {
  const char* name;
  double start;
  int width, decimals;
  const char* keys;
  Outcome out;
  double value;
  const char* shown;
};
// A case prints as what was typed, so the test list and a failure say it.
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name << " (\"" << c.keys << "\")"; }

const RealCase kRealCases[] = {
    {"999.99 fits width 6 with 2 decimals", 0, 6, 2, "'999.99'", {true, 2, 0, 0}, 999.99,
     "999.99"},
    {"-99.99 fits", 0, 6, 2, "'-99.99'", {true, 2, 0, 0}, -99.99, "-99.99"},
    {"1000 is refused: cursor in cell 1", 0, 6, 2, "'1000' Enter", {false, 0, 1, 1}, 0,
     "1000__"},
    {"-100 is refused: cursor in cell 1", 0, 6, 2, "'-100' Enter", {false, 0, 1, 1}, 0,
     "-100__"},
    {"zero opens empty; Enter stores 0", 0, 6, 2, "Enter", {true, 1, 0, 0}, 0, "  0.00"},
    {"a value opens in cell 1 with its decimals", 12.5, 6, 2, "", {false, 0, 1, 0}, 0,
     "12.50_"},
    {"edited and shown with its decimals", 12.5, 6, 2, "'3' Enter", {true, 1, 0, 0}, 32.5,
     " 32.50"},
    {"no range check without decimals", 0, 6, 0, "'123456'", {true, 2, 0, 0}, 123456, "123456"},
    {"beyond the real's range: cell 1", 0, 6, 0, "Right '1E39' Enter", {false, 0, 1, 1}, 0,
     "1E39__"},
    {"bad text: cursor on the fault", 0, 6, 2, "'1.2.3' Enter", {false, 0, 4, 1}, 0, "1.2.3_"},
    {"an exponent", 0, 6, 2, "'1.5E2' Enter", {true, 1, 0, 0}, 150, "150.00"},
};

class RealFields : public EditFieldTest, public ::testing::WithParamInterface<RealCase> {};

TEST_P(RealFields, Script) {
  const RealCase& c = GetParam();
  ASSERT_TRUE(doubletoreal48(c.start, v.r));
  edit('R', c.width, c.decimals, c.keys);
  ASSERT_EQ(left, c.out.left) << dump(screen());
  if (left) {
    EXPECT_EQ(exitcode, c.out.exitcode);
    real48 want;
    ASSERT_TRUE(doubletoreal48(c.value, want));
    EXPECT_EQ(v.r, want) << real48todouble(v.r);
  } else {
    EXPECT_EQ(cell(), c.out.cell);
  }
  EXPECT_EQ(beeps(), c.out.beeps);
  expectscreen(c.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, RealFields, ::testing::ValuesIn(kRealCases),
                         [](const auto& i) { return casename(i.index, i.param.name); });

struct StringCase {
  const char* name;
  const char* start;
  int width;
  const char* keys;
  Outcome out;
  const char* value;
  const char* shown;
};
// A case prints as what was typed, so the test list and a failure say it.
void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name << " (\"" << c.keys << "\")"; }

const StringCase kStringCases[] = {
    {"ab opens with three empty cells", "ab", 5, "", {false, 0, 1, 0}, "", "ab___"},
    {"Enter pads with spaces", "ab", 5, "Enter", {true, 1, 0, 0}, "ab   ", "ab   "},
    {"the padding reopens as empty cells", "ab   ", 5, "", {false, 0, 1, 0}, "", "ab___"},
    {"Ctrl+Right goes after the reopened text", "ab   ", 5, "CtrlRight 'c' Enter",
     {true, 1, 0, 0}, "abc  ", "abc  "},
    {"trailing spaces short of the last cell stay", "ab ", 5, "CtrlRight 'c' Enter",
     {true, 1, 0, 0}, "ab c ", "ab c "},
    {"an empty cell between characters becomes a space", "", 5, "'a' Right 'b' Enter",
     {true, 1, 0, 0}, "a b  ", "a b  "},
    {"a typed space stays a character", "", 4, "'a ' CtrlLeft CtrlRight 'b' Enter",
     {true, 1, 0, 0}, "a b ", "a b "},
    {"a longer string opens cut", "abcdefg", 4, "Enter", {true, 1, 0, 0}, "abcd", "abcd"},
    {"insert in a full field: the last falls off", "abc", 3, "Ins 'x' Enter", {true, 1, 0, 0},
     "xab", "xab"},
    {"Del pulls the rest left", "abcd", 4, "Right Del Enter", {true, 1, 0, 0}, "acd ", "acd "},
    {"Esc stores the text", "ab", 3, "'z' Esc", {true, 0, 0, 0}, "zb ", "zb "},
    {"typing into the last cell ends with 2", "", 2, "'xy'", {true, 2, 0, 0}, "xy", "xy"},
    {"control codes are stored and shown as glyphs", "", 5, "CtrlG CtrlJ CtrlA Enter",
     {true, 1, 0, 0}, "\x07\x0a\x01  ", "\x07\x0a\x01  "},
    {"control codes typed in insert mode", "ab", 4, "Ins CtrlG CtrlJ Enter", {true, 1, 0, 0},
     "\x07\x0a" "ab", "\x07\x0a" "ab"},
    {"control codes while editing", "", 3, "CtrlG", {false, 0, 2, 0}, "", "\x07__"},
    {"a stored control code reopens as its glyph", "\x0d\x08", 3, "", {false, 0, 1, 0}, "",
     "\x0d\x08_"},
};

class StringFields : public EditFieldTest, public ::testing::WithParamInterface<StringCase> {};

TEST_P(StringFields, Script) {
  const StringCase& c = GetParam();
  v.s = c.start;
  edit('S', c.width, 0, c.keys);
  ASSERT_EQ(left, c.out.left) << dump(screen());
  if (left) {
    EXPECT_EQ(exitcode, c.out.exitcode);
    EXPECT_EQ(v.s, c.value);
  } else {
    EXPECT_EQ(cell(), c.out.cell);
  }
  EXPECT_EQ(beeps(), c.out.beeps);
  expectscreen(c.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, StringFields, ::testing::ValuesIn(kStringCases),
                         [](const auto& i) { return casename(i.index, i.param.name); });

// Insert mode and its cursor shape, program-wide.
TEST_F(EditFieldTest, InsShowsTheHalfBlockEnterLeavesTheUnderline) {
  v.s = "ab";
  edit('S', 4, 0, "Ins");
  ASSERT_FALSE(left);
  EXPECT_TRUE(fm.insertmode);
  EXPECT_EQ(screen().cursorstart, 4);
  EXPECT_EQ(screen().cursorend, 7);
  // A new edit keeps the program-wide mode; leaving it ends insert mode.
  edit('S', 4, 0, "Enter");
  ASSERT_TRUE(left);
  EXPECT_FALSE(fm.insertmode);
  EXPECT_EQ(con.pc.cursorshape, 0x0607);
  EXPECT_EQ(screen().cursorstart, 6);
  EXPECT_EQ(screen().cursorend, 7);
}

TEST_F(EditFieldTest, InsTogglesBack) {
  edit('S', 4, 0, "Ins Ins 'x'");
  EXPECT_FALSE(fm.insertmode);
  EXPECT_EQ(con.pc.cursorshape, 0x0607);
}

TEST_F(EditFieldTest, AGapKeepsInsertModeAConversionFaultEndsIt) {
  edit('I', 5, 0, "Ins '1' Right '2' Enter");
  ASSERT_FALSE(left);
  EXPECT_EQ(cell(), 2);  // "1_2": the empty cell before the 2
  EXPECT_TRUE(fm.insertmode);
  EXPECT_EQ(con.pc.cursorshape, 0x0407);

  freshmachine(f.hb);
  Window(kWinX, kWinY, 70, 20);
  f.keys("Ins 'a' Enter");
  GotoXY(kX, kY);
  EXPECT_FALSE(runs([&] { editfield(v, 'I', 5, 0, exitcode, kEditAttr, kNormAttr); }));
  EXPECT_FALSE(fm.insertmode);
  EXPECT_EQ(con.pc.cursorshape, 0x0607);
}

TEST_F(EditFieldTest, InsertModeCarriesIntoTheNextFieldUntilLeft) {
  fm.insertmode = true;  // e.g. left on by a field that was never left
  v.s = "ab";
  edit('S', 3, 0, "'x' Enter");
  ASSERT_TRUE(left);
  EXPECT_EQ(v.s, "xab");
  EXPECT_FALSE(fm.insertmode);
}

TEST_F(EditFieldTest, CursorSitsOnTheCellBeingEdited) {
  v.s = "abc";
  edit('S', 5, 0, "Right Right");
  Frame s = screen();
  EXPECT_EQ(s.cursorrow + 1, kRow);
  EXPECT_EQ(s.cursorcol + 1, kCol + 2);
}

TEST_F(EditFieldTest, WidthIsHeldToTheEditBuffer) {
  v.s = std::string(100, 'q');
  edit('S', 200, 0, "Enter");
  ASSERT_TRUE(left);
  EXPECT_EQ(v.s, std::string(80, 'q'));
  edit('S', 0, 0, "'z'");
  EXPECT_EQ(exitcode, 2);
  EXPECT_EQ(v.s, "z");
}

}  // namespace

namespace {

// A paste (the terminal marked it) goes no further than its field: the
// field takes what fits, as typing would, the rest is dropped with one
// beep, and the key typed after the paste is the next one read. A paste
// that fits drops nothing and does not beep.
TEST_F(EditFieldTest, APasteTakesWhatFitsAndDropsTheRestWithOneBeep) {
  struct Case {
    const char* what;
    char type;
    std::string paste;
    bool endsfield;     // the paste alone ends the edit, the Esc after it is left
    std::string value;  // 'S': what the field holds
    int beeps;
  };
  const Case cases[] = {
      {"longer than the field", 'S', std::string(60, 'x') + "yz", true, "xxxxx", 1},
      {"that fits", 'S', "ab", false, "ab   ", 0},
      {"a line break ends it", 'S', "ab\rcdef", true, "ab   ", 1},
      // A number field's fault beeps, and that beep is the paste's too; the
      // Esc after it finds the fault still there and beeps again.
      {"letters into a number", 'I', "12a45", false, "", 2},
  };
  for (const Case& c : cases) {
    f.hb = HeadlessBackend();  // a fresh machine for each case
    freshmachine(f.hb);
    Window(kWinX, kWinY, 70, 20);
    v = editvalue{};
    for (char ch : c.paste) {
      Key k{byte(ch), 0};
      k.pasted = true;
      f.hb.press(k);
    }
    Key end;
    end.pasteend = true;
    f.hb.press(end);
    edit(c.type, c.type == 'I' ? 3 : 5, 0, "Esc");
    if (c.type == 'S') {
      ASSERT_TRUE(left) << c.what;
      EXPECT_EQ(v.s, c.value) << c.what;
    } else {
      EXPECT_FALSE(left) << c.what;  // the text 12a waits for mending
    }
    if (c.endsfield) {
      char next = 0;
      EXPECT_TRUE(runs([&] { next = ReadKey(); })) << c.what;
      EXPECT_EQ(next, 27) << c.what << ": the Esc typed after the paste comes next";
    }
    EXPECT_TRUE(f.hb.scriptempty()) << c.what;
    EXPECT_EQ(beeps(), c.beeps) << c.what;  // each the field's own: 880 Hz, 150 ms
  }
}

}  // namespace
