// The code page 437 glyph table, its plain stand-ins and the way back.
#include "base/cp437.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

// Checks the code page 437 table in both directions, plus its fallback drawing. Hand-picked
// entries pin exact characters, while the sweeps below hold whole byte ranges to a rule, so a slip
// in an entry nobody listed can still show. The return trip feeds cp437glyph's result to
// cp437fromunicode, and is deliberately not symmetric: some glyphs have no way back. The tests
// share no state.
TEST(Cp437, SpotChecks) {
  const std::pair<int, char32_t> cases[] = {
      {0, U' '},       {1, U'\u263A'},  {2, U'\u263B'},  {3, U'\u2665'},  {7, U'\u2022'},
      {8, U'\u25D8'},  {10, U'\u25D9'}, {13, U'\u266A'}, {16, U'\u25BA'}, {24, U'\u2191'},
      {27, U'\u2190'}, {31, U'\u25BC'}, {32, U' '},      {65, U'A'},      {126, U'~'},
      {127, U'\u2302'}, {128, U'\u00C7'}, {158, U'\u20A7'}, {176, U'\u2591'}, {177, U'\u2592'},
      {178, U'\u2593'}, {179, U'\u2502'}, {186, U'\u2551'}, {187, U'\u2557'}, {196, U'\u2500'},
      {201, U'\u2554'}, {205, U'\u2550'}, {213, U'\u2552'}, {219, U'\u2588'}, {223, U'\u2580'},
      {224, U'\u03B1'}, {227, U'\u03C0'}, {254, U'\u25A0'}, {255, U' '}};
  for (auto [b, u] : cases) EXPECT_EQ(uint32_t(cp437glyph(byte(b))), uint32_t(u)) << "byte " << b;
}

TEST(Cp437, NoGlyphIsAControlCode) {
  for (int b = 0; b < 256; ++b) {
    char32_t u = cp437glyph(byte(b));
    EXPECT_TRUE(u >= 0x20 && !(u >= 0x7F && u < 0xA0)) << "byte " << b;
  }
}

TEST(Cp437, EveryCodeHasItsOwnGlyph) {
  std::set<char32_t> seen;
  // 0 and 255 are left out, and 32 skipped, because all three draw as a space and would count as
  // repeats.
  for (int b = 1; b < 255; ++b) {
    if (b == 32) continue;
    EXPECT_NE(uint32_t(cp437glyph(byte(b))), uint32_t(U' ')) << "byte " << b;
    EXPECT_TRUE(seen.insert(cp437glyph(byte(b))).second) << "byte " << b << " repeats a glyph";
  }
}

TEST(Cp437, LinesAndBlocksComeFromTheirUnicodeBlocks) {
  for (int b = 176; b <= 223; ++b) {
    char32_t u = cp437glyph(byte(b));
    EXPECT_TRUE(u >= 0x2500 && u <= 0x259F) << "byte " << b;
  }
}

TEST(Cp437, TypedCharactersComeBackAsTheirCodes) {
  // Stops at 254: the glyph of 255 is a space, which comes back as 32. Only U+00A0 gives 255.
  for (int b = 32; b < 255; ++b) {
    if (b == 127) continue;
    auto back = cp437fromunicode(cp437glyph(byte(b)));
    ASSERT_TRUE(back.has_value()) << "byte " << b;
    EXPECT_EQ(*back, b);
  }
  // Pictures of control codes must not turn into the codes themselves: U+263A is drawn for 1 but
  // never read back as 1. Byte 0 is absent because its glyph, a space, does have a code.
  for (int b = 1; b < 32; ++b) EXPECT_FALSE(cp437fromunicode(cp437glyph(byte(b)))) << "byte " << b;
  EXPECT_FALSE(cp437fromunicode(cp437glyph(127)));
  EXPECT_FALSE(cp437fromunicode(U'\t'));
  EXPECT_FALSE(cp437fromunicode(U'\u0085'));  // a C1 control
  EXPECT_FALSE(cp437fromunicode(U'\u20AC'));  // euro: not in the page
  EXPECT_EQ(cp437fromunicode(U'\u00A0'), 255);
  EXPECT_EQ(cp437fromunicode(U'\u03B2'), 225);  // beta shares sharp s's code
  EXPECT_EQ(cp437fromunicode(U'\u03BC'), 230);  // mu shares micro's code
}

TEST(Cp437, PlainDrawingIsPrintableAscii) {
  const char* acsletters = "`afghjklmnopqrstuvwxyz{|}~,+.-0";
  for (int b = 0; b < 256; ++b) {
    PlainGlyph g = cp437plain(byte(b));
    EXPECT_TRUE(g.ascii >= 0x20 && g.ascii < 0x7F) << "byte " << b;
    // Zero means no line-drawing letter. strchr would match it to the string's terminator.
    if (g.acs) {
      EXPECT_NE(std::strchr(acsletters, g.acs), nullptr) << "byte " << b;
    }
  }
  // Double and single lines share letters: corners 201 and 218 both give 'l'.
  const std::pair<int, char> frames[] = {{201, 'l'}, {187, 'k'}, {200, 'm'}, {188, 'j'}, {205, 'q'},
                                         {186, 'x'}, {218, 'l'}, {196, 'q'}, {179, 'x'}, {197, 'n'},
                                         {195, 't'}, {180, 'u'}, {194, 'w'}, {193, 'v'}, {219, '0'},
                                         {177, 'a'}};
  for (auto [b, acs] : frames) EXPECT_EQ(cp437plain(byte(b)).acs, acs) << "byte " << b;
  EXPECT_EQ(cp437plain('A').ascii, 'A');
  EXPECT_EQ(cp437plain('A').acs, 0);
  EXPECT_EQ(cp437plain(0).ascii, ' ');
  EXPECT_EQ(cp437plain(255).ascii, ' ');
  // 130 is e with an acute accent, so the plain form drops the accent.
  EXPECT_EQ(cp437plain(130).ascii, 'e');
}
