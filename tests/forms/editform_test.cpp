// The form loop: drawing a form over a record, moving between its fields,
// the exit codes, curfield and the bytes stored back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "forms/formfixture.h"
#include "forms/formsstate.h"
#include "console/real48.h"
#include "winlib/screen.h"

namespace {

using Rec = std::array<byte, 24>;

// Screen position of window (x, y).
constexpr int srow(int y) { return y + kWinY - 1; }
constexpr int scol(int x) { return x + kWinX - 1; }

Rec baserecord() {
  Rec r{};
  const byte s[] = {2, 'a', 'b', 0, 0, 0};  // 'S' of capacity 5 at byte 1
  std::copy(std::begin(s), std::end(s), r.begin());
  r[6] = 42;  // 'I' at byte 7
  r[8] = 7;   // 'B' at byte 9
  r[9] = 'x';  // 'C' at byte 10
  real48 x;
  doubletoreal48(12.5, x);
  storereal48(&r[10], x);  // 'R' at byte 11
  const byte m[] = {5, 'T', 'i', 't', 'l', 'e'};  // 'M' at byte 17
  std::copy(std::begin(m), std::end(m), r.begin() + 16);
  return r;
}

const fielddesc kForm[] = {
    desc('D', 24, 1, 7, 5),       // 1
    desc('S', 1, 10, 2, 5),       // 2
    desc('I', 7, 10, 3, 5),       // 3
    desc('M', 17, 10, 1, 8),      // 4
    desc('B', 9, 10, 4, 3),       // 5
    desc('C', 10, 10, 5, 1),      // 6
    desc('R', 11, 10, 6, 8, 2),   // 7
    desc('D', 24, 10, 7, 5),      // 8
};
constexpr int16 kCount = 8;

struct EditFormTest : FormTest {
  Rec rec = baserecord();
  int16 exitcode = -99, curfield = 1;
  EditFormTest() {
    con.TextAttr = 0x07;
    ClrScr();
  }
  bool run(const std::string& keys, char mode = 'N', const fielddesc* list = kForm,
           int16 count = kCount) {
    f.keys(keys);
    return runs([&] {
      editform(rec.data(), rec.size(), list, count, exitcode, curfield, mode, kEditAttr,
               kNormAttr);
    });
  }
};

void setstring(Rec& r, int at, const std::string& s) {
  r[std::size_t(at)] = byte(s.size());
  for (std::size_t k = 0; k < s.size(); ++k) r[std::size_t(at) + 1 + k] = byte(s[k]);
}
void setint(Rec& r, int at, int16 v) {
  r[std::size_t(at)] = byte(word(v) & 0xFF);
  r[std::size_t(at) + 1] = byte(word(v) >> 8);
}
void setreal(Rec& r, int at, double v) {
  real48 x;
  ASSERT_TRUE(doubletoreal48(v, x));
  storereal48(&r[std::size_t(at)], x);
}
void padded(Rec& r) { setstring(r, 0, "ab   "); }

struct FormCase {
  const char* name;
  int16 startfield;
  const char* keys;
  bool left;  // editform returned (else the script ran out in a field)
  int16 exitcode, curfield;
  void (*expect)(Rec&);  // the record's changes
};
// A case prints as its script, so a failing run says what was typed.
void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.name << " (from field " << c.startfield << ": \"" << c.keys << "\")";
}

const FormCase kCases[] = {
    {"Enter through every field", 1, "Enter Enter Enter Enter Enter", true, 1, 7, padded},
    {"Down on the last field", 7, "Down", true, 1, 7, [](Rec&) {}},
    {"typing into the last cell of the last field", 7, "'12345.67'", true, 1, 7,
     [](Rec& r) { setreal(r, 10, 12345.67); }},
    {"Up on the first editable field stays there", 2, "Up 'Z' Esc", true, 0, 2,
     [](Rec& r) { setstring(r, 0, "Zb   "); }},
    {"Home goes to the first editable field", 6, "Home 'Q' Esc", true, 0, 2,
     [](Rec& r) { setstring(r, 0, "Qb   "); }},
    {"End goes to the last editable field", 2, "End '9' Enter", true, 1, 7,
     [](Rec& r) { padded(r); setreal(r, 10, 92.5); }},
    {"Up skips the display-only field", 5, "Up '-2' Esc", true, 0, 3,
     [](Rec& r) { setint(r, 6, -2); }},
    {"F1 returns 59 in field 5", 5, "F1", true, 59, 5, [](Rec&) {}},
    {"PgUp returns its code", 3, "'1' PgUp", true, 73, 3, [](Rec& r) { setint(r, 6, 12); }},
    {"B edited to 300 stores 44", 5, "'300' Esc", true, 0, 6, [](Rec& r) { r[8] = 44; }},
    {"B edited to -1 stores 255", 5, "'-1' Esc", true, 0, 5, [](Rec& r) { r[8] = 255; }},
    {"C erased stores a space", 6, "Del Esc", true, 0, 6, [](Rec& r) { r[9] = ' '; }},
    {"C takes the typed character", 6, "'%' Esc", true, 0, 7, [](Rec& r) { r[9] = '%'; }},
    {"Esc with invalid text stays in the field", 3, "'x' Esc", false, 0, 0, [](Rec&) {}},
    {"invalid text put right, then Esc", 3, "'x' Esc Del Esc", true, 0, 3,
     [](Rec& r) { setint(r, 6, 2); }},
    {"Ins then Enter: the next field overwrites", 2, "Ins Enter '7' Esc", true, 0, 3,
     [](Rec& r) { padded(r); setint(r, 6, 72); }},
    {"Down moves on like Enter", 2, "Down '5' Esc", true, 0, 3,
     [](Rec& r) { padded(r); setint(r, 6, 52); }},
    {"curfield 0 starts at the first editable field", 0, "'Z' Esc", true, 0, 2,
     [](Rec& r) { setstring(r, 0, "Zb   "); }},
    {"a field left by a code the form ends on is stored", 2, "'xyz' F2", true, 60, 2,
     [](Rec& r) { setstring(r, 0, "xyz  "); }},
};

class FormScripts : public EditFormTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormScripts, StoreTheRecordAndReport) {
  const FormCase& c = GetParam();
  curfield = c.startfield;
  bool left = run(c.keys);
  ASSERT_EQ(left, c.left) << dump(screen());
  if (left) {
    EXPECT_EQ(exitcode, c.exitcode);
    EXPECT_EQ(curfield, c.curfield);
    EXPECT_EQ(con.TextAttr, kNormAttr);
    EXPECT_FALSE(fm.insertmode);
  }
  Rec want = baserecord();
  c.expect(want);
  EXPECT_EQ(rec, want);
}

INSTANTIATE_TEST_SUITE_P(Table, FormScripts, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return casename(i.index, i.param.name); });

TEST_F(EditFormTest, DrawsEveryValueInNormattr) {
  run("", 'M');
  Frame s = screen();
  struct Cell {
    int y;
    const char* text;
  } shown[] = {
      {1, "Title   "},  // 'M': width spaces, then the string
      {2, "ab"},        // 'S': the string as stored
      {3, "   42"},     // 'I' right-aligned
      {4, "  7"},       // 'B'
      {5, "x"},         // 'C'
      {6, "   12.50"},  // 'R' with its decimals
  };
  for (const Cell& c : shown) {
    int n = int(std::string(c.text).size());
    EXPECT_EQ(rowtext(s, srow(c.y), scol(10), n), c.text) << dump(s);
    EXPECT_EQ(spanattr(s, srow(c.y), scol(10), n), kNormAttr) << c.y;
    // Nothing beside the value.
    EXPECT_EQ(s.attrib(srow(c.y), scol(10) + n), 0x07) << c.y;
  }
  EXPECT_EQ(rowtext(s, srow(7)), std::string(80, ' '));  // 'D' is not drawn
  EXPECT_EQ(spanattr(s, srow(7), 1, 80), 0x07);
  EXPECT_EQ(con.TextAttr, kNormAttr);
}

TEST_F(EditFormTest, TheFieldBeingEditedShowsInEditattr) {
  curfield = 3;
  EXPECT_FALSE(run("'9'"));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, srow(3), scol(10), 5), "92\xff\xff\xff") << dump(s);
  EXPECT_EQ(spanattr(s, srow(3), scol(10), 5), kEditAttr);
  EXPECT_EQ(spanattr(s, srow(2), scol(10), 2), kNormAttr);
  EXPECT_EQ(s.cursorrow + 1, srow(3));
  EXPECT_EQ(s.cursorcol + 1, scol(11));
}

TEST_F(EditFormTest, LeftFieldsShowTheirStoredValuesAgain) {
  curfield = 2;
  EXPECT_FALSE(run("'Q' Enter '-' Enter"));  // S, then I: "-2"; then waits in B
  Frame s = screen();
  EXPECT_EQ(rowtext(s, srow(2), scol(10), 5), "Qb   ");
  EXPECT_EQ(rowtext(s, srow(3), scol(10), 5), "   -2");
  EXPECT_EQ(spanattr(s, srow(2), scol(10), 5), kNormAttr);
  EXPECT_EQ(spanattr(s, srow(3), scol(10), 5), kNormAttr);
  EXPECT_EQ(spanattr(s, srow(4), scol(10), 3), kEditAttr);
}

TEST_F(EditFormTest, DrawOnlyModesReadNoKey) {
  for (char mode : {'D', 'M'}) {
    exitcode = 77;
    curfield = 3;
    ASSERT_TRUE(run("", mode)) << mode;  // an empty script: any key read would throw
    EXPECT_EQ(exitcode, 77);
    EXPECT_EQ(curfield, 3);
    EXPECT_EQ(rowtext(screen(), srow(3), scol(10), 5), "   42");
  }
}

TEST_F(EditFormTest, NoFieldsNothingDrawnNothingRead) {
  Frame before = screen();
  exitcode = 77;
  curfield = 1;
  ASSERT_TRUE(run("", 'N', kForm, 0));
  EXPECT_EQ(screen().cells, before.cells);
  EXPECT_EQ(exitcode, 77);
  EXPECT_EQ(curfield, 1);
  EXPECT_EQ(rec, baserecord());
}

TEST_F(EditFormTest, AllDisplayOnlyDrawnThenReturns) {
  const fielddesc shows[] = {desc('D', 1, 1, 1, 3), desc('M', 17, 10, 1, 8),
                             desc('D', 2, 1, 2, 3)};
  exitcode = 77;
  curfield = 1;
  ASSERT_TRUE(run("", 'N', shows, 3));
  EXPECT_EQ(rowtext(screen(), srow(1), scol(10), 8), "Title   ");
  EXPECT_EQ(exitcode, 77);
  EXPECT_EQ(curfield, 1);
}

TEST_F(EditFormTest, CurfieldPastTheEndOnlyDraws) {
  exitcode = 77;
  curfield = kCount + 1;
  ASSERT_TRUE(run(""));
  EXPECT_EQ(exitcode, 77);
  EXPECT_EQ(curfield, kCount + 1);
  EXPECT_EQ(rowtext(screen(), srow(2), scol(10), 2), "ab");
}

TEST_F(EditFormTest, F1ThenResumeInTheSameField) {
  curfield = 5;
  ASSERT_TRUE(run("F1"));
  ASSERT_EQ(exitcode, 59);
  ASSERT_EQ(curfield, 5);
  ASSERT_TRUE(run("'9' Esc"));  // B opens "7": overwritten with 9
  EXPECT_EQ(exitcode, 0);
  EXPECT_EQ(curfield, 5);
  EXPECT_EQ(rec[8], 9);
}

TEST_F(EditFormTest, StringFieldPaddedThenReopenedAsEmptyCells) {
  curfield = 2;
  ASSERT_TRUE(run("Esc"));
  EXPECT_EQ(std::vector<byte>(rec.begin(), rec.begin() + 6),
            (std::vector<byte>{5, 'a', 'b', ' ', ' ', ' '}));
  EXPECT_FALSE(run(""));  // reopened: the padding shows as empty cells
  EXPECT_EQ(rowtext(screen(), srow(2), scol(10), 5), "ab\xff\xff\xff");
  ASSERT_TRUE(run("CtrlRight 'c' Esc"));
  EXPECT_EQ(std::vector<byte>(rec.begin(), rec.begin() + 6),
            (std::vector<byte>{5, 'a', 'b', 'c', ' ', ' '}));
}

TEST_F(EditFormTest, StoredControlCodesDrawAsGlyphs) {
  setstring(rec, 0, "\x07\x0d\x0a\x08");
  setstring(rec, 16, "\x07\x0a");
  rec[9] = 13;
  ASSERT_TRUE(run("", 'M'));
  Frame s = screen();
  EXPECT_EQ(rowtext(s, srow(2), scol(10), 4), "\x07\x0d\x0a\x08") << dump(s);
  EXPECT_EQ(rowtext(s, srow(1), scol(10), 8), "\x07\x0a      ");
  EXPECT_EQ(s.ch(srow(5), scol(10)), 13);
  EXPECT_EQ(f.hb.bells, 0);
}

// Descriptors that would reach outside the record or the edit buffer are
// neither drawn nor edited, and nothing outside the record is touched.
TEST_F(EditFormTest, UnsoundDescriptorsAreLeftAlone) {
  constexpr std::size_t kSize = 10;
  const fielddesc list[] = {
      desc('I', 10, 1, 1, 3),      // 1: bytes 10-11, one past the end
      desc('R', 6, 1, 2, 8, 2),    // 2: bytes 6-11
      desc('S', 6, 1, 3, 5),       // 3: length byte and 5 characters: bytes 6-11
      "S0030104810",               // 4: width 81
      desc('I', 1, 1, 5, 3),       // 5: the one sound field
      desc('S', 0, 1, 6, 2),       // 6: offset 0, before the record
      desc('X', 1, 1, 7, 3),       // 7: no such type
      "I00101",                    // 8: too short
      desc('M', 10, 1, 9, 4),      // 9: its length byte says 200, the record ends
      desc('B', 3, 1, 10, 0),      // 10: width 0
      desc('S', 5, 1, 11, 5),      // 11: bytes 5-10 exactly: sound
  };
  // One record inside a larger buffer whose tail must stay as it is, and one
  // of exactly its size on the heap, for the address sanitizer.
  std::vector<byte> guarded(kSize + 8, 0xAA);
  std::vector<byte> exact(kSize);
  for (std::vector<byte>* buf : {&guarded, &exact}) {
    freshmachine(f.hb);
    Window(kWinX, kWinY, 70, 20);
    fillbox(1, 1, 25, 80, '.', 0x07);
    byte* r = buf->data();
    std::fill(r, r + kSize, 0);
    r[0] = 5;
    r[9] = 200;
    r[4] = 2, r[5] = 'h', r[6] = 'i';
    int16 code = -1, cur = 1;
    // Up from field 11 and End from field 5 pass over the unsound ones.
    f.keys("'7' Enter 'k' Up End Esc");
    ASSERT_TRUE(runs([&] {
      editform(r, kSize, list, 11, code, cur, 'N', kEditAttr, kNormAttr);
    }));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(cur, 11);
    const byte want[kSize] = {7, 0, 0, 0, 5, 'k', 'i', ' ', ' ', ' '};
    EXPECT_TRUE(std::equal(r, r + kSize, want));
    if (buf == &guarded) {
      EXPECT_TRUE(std::all_of(r + kSize, r + kSize + 8, [](byte b) { return b == 0xAA; }));
    }
    Frame s = screen();
    for (int y : {1, 2, 3, 4, 6, 7, 8, 10})
      EXPECT_EQ(rowtext(s, srow(y), scol(1), 8), "........") << y << "\n" << dump(s);
    EXPECT_EQ(rowtext(s, srow(5), scol(1), 4), "  7.");
    EXPECT_EQ(rowtext(s, srow(9), scol(1), 5), "    .");  // spaces only: no characters
    EXPECT_EQ(rowtext(s, srow(11), scol(1), 6), "ki   .");
  }
}

}  // namespace
