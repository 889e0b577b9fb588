// The crt-style console: text window, Write, keyboard, delay and speaker.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "support/fresh.h"
#include "support/picture.h"
#include "support/testlocale.h"
#include "console/consolestate.h"
#include "console/crt.h"
#include "console/numtext.h"
#include "console/runtime.h"

namespace {

TEST(Machine, PowersOnAsTheBackendSays) {
  Fresh colour;
  EXPECT_EQ(con.pc.videomode(), 3);
  EXPECT_EQ(con.LastMode, 3);
  EXPECT_EQ(con.pc.bios[0x4A], 80);
  EXPECT_EQ(con.TextAttr, 7);
  Fresh mono(true);
  EXPECT_EQ(con.pc.videomode(), 7);
  EXPECT_EQ(con.LastMode, 7);
  EXPECT_EQ(con.pc.screenseg(), 0xB000);
  // The monochrome adapter has no colour memory to write.
  con.pc.poke(0xB800, 0, 'x');
  EXPECT_EQ(con.pc.peek(0xB800, 0), 0);
}

TEST(Machine, AddressesOutsideStorageAreDropped) {
  Fresh f;
  con.pc.poke(0xB800, -1, 'x');
  con.pc.poke(0xB800, 0x8000, 'x');
  con.pc.poke(0xA000, 0, 'x');
  EXPECT_EQ(con.pc.peek(0xB800, 0x8000), 0);
  EXPECT_EQ(con.pc.peek(0xA000, 0), 0);
  con.pc.poke(0xB800, 0x7FFF, 9);
  EXPECT_EQ(con.pc.peek(0xB800, 0x7FFF), 9);
}

TEST(Machine, StatusPortRetraceBitsToggle) {
  Fresh f;
  byte a = con.pc.inport(0x3DA), b = con.pc.inport(0x3DA);
  EXPECT_NE(a & 0x08, b & 0x08);
  EXPECT_EQ(con.pc.inport(0x3BA), 0xFF);  // no monochrome adapter here
}

TEST(Crt, WriteWrapsAndScrollsInsideTheWindow) {
  Fresh f;
  Window(11, 6, 15, 7);  // 5 x 2
  con.TextAttr = 0x1E;
  Write("abcdefghijkl");
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 6, 11, 5), "fghij");  // first line scrolled away
  EXPECT_EQ(rowtext(s, 7, 11, 5), "kl   ");
  EXPECT_EQ(s.attrib(7, 15), 0x1E);
  EXPECT_EQ(s.ch(6, 10), ' ');
  EXPECT_EQ(s.attrib(6, 16), 7);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
}

TEST(Crt, LineEditingStaysInsideTheWindow) {
  Fresh f;
  Window(11, 6, 15, 9);  // 5 x 4
  for (const char* l : {"aaaaa", "bbbbb", "ccccc", "dd"}) Write(l);
  con.TextAttr = 0x1E;
  GotoXY(3, 4);
  ClrEol();  // "dd" stays, the rest of the line blanks in TextAttr
  GotoXY(1, 2);
  DelLine();  // b goes, c and d move up
  Frame s = screen();
  EXPECT_EQ(rowtext(s, 6, 10, 7), " aaaaa ");
  EXPECT_EQ(rowtext(s, 7, 11, 5), "ccccc");
  EXPECT_EQ(rowtext(s, 8, 11, 5), "dd   ");
  EXPECT_EQ(rowtext(s, 9, 11, 5), "     ");
  EXPECT_EQ(s.attrib(9, 11), 0x1E);
  GotoXY(1, 1);
  InsLine();  // a blank line on top, the last line falls out
  s = screen();
  EXPECT_EQ(rowtext(s, 6, 11, 5), "     ");
  EXPECT_EQ(rowtext(s, 7, 11, 5), "aaaaa");
  EXPECT_EQ(rowtext(s, 9, 11, 5), "dd   ");
  EXPECT_EQ(s.ch(10, 11), ' ');  // below the window: untouched
  EXPECT_EQ(s.attrib(10, 11), 7);
}

TEST(Crt, ControlCodes) {
  Fresh f;
  Window(1, 1, 80, 3);
  Write("ab\bc");
  EXPECT_EQ(rowtext(screen(), 1, 1, 3), "ac ");
  Write("\rX");
  EXPECT_EQ(rowtext(screen(), 1, 1, 2), "Xc");
  Write("\n");
  EXPECT_EQ(WhereX(), 2);  // line feed keeps the column
  EXPECT_EQ(WhereY(), 2);
  Write("\a");
  EXPECT_EQ(f.hb.bells, 1);
  GotoXY(1, 1);
  Write("\b");
  EXPECT_EQ(WhereX(), 1);  // never past the left edge
  Write("\n\n\n");
  EXPECT_EQ(WhereY(), 3);  // scrolled at the bottom
}

TEST(Crt, WindowAndGotoXYIgnoreBadCoordinates) {
  Fresh f;
  Window(10, 5, 20, 10);
  Window(0, 1, 5, 5);
  Window(5, 5, 4, 6);
  Window(1, 1, 81, 25);
  GotoXY(3, 2);
  GotoXY(12, 1);
  GotoXY(0, 1);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(con.pc.cursorcol, 11);
  ClrScr();
  EXPECT_EQ(WhereX(), 1);
}

TEST(Crt, NumbersAsWriteFormatsThem) {
  EXPECT_EQ(intstr(-7, 3), " -7");
  EXPECT_EQ(intstr(12345, 3), "12345");
  EXPECT_EQ(realstr(3.14159, 8, 2), "    3.14");
  EXPECT_EQ(realstr(-0.5, 0, 1), "-0.5");
  EXPECT_EQ(realstr(1234.5, 0, -1), " 1.2E+03");
  EXPECT_EQ(realstr(-1234.5, 17, -1), "-1.2345000000E+03");
}

TEST(Crt, RealsIgnoreTheLocalesDecimalComma) {
  // A host program may set its numbers' locale (setlocale(LC_ALL, "")) to
  // one with a decimal comma; reals are still written with a point, on the
  // screen as in a form's real field.
  TestLocale comma(LC_NUMERIC, "de_DE.ISO-8859-1", "de_DE", "ISO-8859-1");
  if (!comma.ok()) GTEST_SKIP() << "no German locale, and localedef could not make one";
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.2f", 2.5);
  ASSERT_STREQ(shown, "2,50");  // the comma is in force for what reads the locale
  Fresh f;
  WriteReal(2.5, 5, 2);
  WriteReal(-1234.5, 17, -1);
  WriteReal(0.125, 0, 3);
  EXPECT_PICTURE(picture(screen(), 1, 1, 1, 27), " 2.50-1.2345000000E+030.125\n");
}

TEST(Keyboard, ExtendedKeysComeInTwoReads) {
  Fresh f;
  f.keys("F1 x");
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 59);
  EXPECT_EQ(dosreadchar(), 'x');
  EXPECT_FALSE(KeyPressed());
  EXPECT_THROW(ReadKey(), ScriptDone);
}

TEST(Keyboard, APollCostsItsFixedTime) {
  Fresh f;
  f.hb.idle();
  for (int i = 0; i < 1000; ++i) KeyPressed();
  EXPECT_EQ(f.hb.clock_us, 1000 * kPollCostUs);
  EXPECT_EQ(con.polls, 1000u);
}

// The splash's 25000 polls with nothing typed: their two seconds are paid
// in a few long waits, not in a slice every few polls.
TEST(Keyboard, ARunOfPollsIsPaidInFewLongWaits) {
  Fresh f;
  f.hb.idle();
  for (int i = 0; i < 25000; ++i) ASSERT_FALSE(KeyPressed());
  EXPECT_EQ(f.hb.clock_us, 25000 * kPollCostUs);
  std::size_t waited = 0;
  for (std::int64_t w : f.hb.waits) waited += w > 0;
  EXPECT_LE(waited, 25u);
}

// A counted run of polls is one wait: without a key it lasts the whole
// count, and a key typed partway ends it with the count of the polls that
// came before the key.
TEST(Keyboard, ACountedRunOfPollsIsOneWaitThatAKeyEnds) {
  // Types `key` once the clock reaches `at`.
  struct TypesAt : HeadlessBackend {
    std::int64_t at = -1;
    void wait(std::int64_t us, std::vector<Key>& out) override {
      if (at >= 0 && us >= 0 && clock_us + us >= at) {
        waits.push_back(at - clock_us);
        clock_us = at;
        out.push_back(Key{'k', 0});
        at = -1;
        return;
      }
      HeadlessBackend::wait(us, out);
    }
  };
  struct Case {
    std::int64_t keyat;  // -1: nothing typed
    int count;
    std::int64_t clock;
  } cases[] = {
      {-1, 25000, 25001 * kPollCostUs},
      // Poll n after the first starts at n polls' time: it sees a key
      // typed until then.
      {kPollCostUs * 102, 102, kPollCostUs * 102},
      {kPollCostUs * 102 + 1, 103, kPollCostUs * 102 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyat);
    TypesAt hb;
    freshmachine(hb);
    hb.at = c.keyat;
    hb.idle();
    EXPECT_EQ(KeyPressedRun(25000), c.count);
    EXPECT_EQ(hb.clock_us, c.clock);
    std::size_t waited = 0;
    for (std::int64_t w : hb.waits) waited += w > 0;
    EXPECT_EQ(waited, 1u);
    EXPECT_EQ(con.polls, std::uint64_t(c.count) + 1);
    EXPECT_EQ(KeyPressed(), c.keyat >= 0);
  }
}

// Polls that write to the screen between them still show each change on
// time: a frame waits for the polls before it, within a slice.
TEST(Keyboard, PollsThatChangeTheScreenShowEachChangeOnTime) {
  Fresh f;
  f.hb.idle();
  for (int i = 1; i <= 1000; ++i) {
    GotoXY(1, 1);
    WriteInt(i, 4);
    KeyPressed();
  }
  ASSERT_GE(f.hb.frames.size(), 40u);
  for (const HeadlessBackend::Shown& s : f.hb.frames) {
    std::string digits;
    for (int c = 0; c < 4; ++c) digits += char(s.frame.cells[std::size_t(c) * 2]);
    int n = std::atoi(digits.c_str());
    if (n == 0) continue;  // the first, empty screen
    EXPECT_NEAR(double(s.at_us), double(n - 1) * kPollCostUs, 2000.0) << n;
  }
}

TEST(Timing, DelayAndSoundAreRecorded) {
  Fresh f;
  Sound(880);
  Delay(150);
  NoSound();
  Delay(3000);
  ASSERT_EQ(f.hb.tones.size(), 1u);
  EXPECT_EQ(f.hb.tones[0].hz, 880);
  EXPECT_EQ(f.hb.tones[0].end_us - f.hb.tones[0].start_us, 150000);
  EXPECT_EQ(f.hb.clock_us, 3150000);
}

TEST(Timing, KeysTypedDuringDelayWait) {
  Fresh f;
  f.keys("a b");
  Delay(100);
  EXPECT_EQ(f.hb.clock_us, 100000);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 'b');
}

TEST(Runtime, CommandLine) {
  Fresh f(false, {"quorvane", "80", "x", std::string(300, 'y')});
  EXPECT_EQ(ParamCount(), 3);
  EXPECT_EQ(ParamStr(1), "80");
  EXPECT_EQ(ParamStr(3).size(), 255u);
  EXPECT_EQ(ParamStr(4), "");
}

TEST(Runtime, HeapOverflowIsError203) {
  Fresh f;
  void* p = GetMem(1000);
  EXPECT_EQ(con.heapused, 1000u);
  FreeMem(p, 1000);
  try {
    GetMem(kHeapSize + 1);
    FAIL();
  } catch (const Halted& h) {
    EXPECT_EQ(h.code, 203);
  }
  ASSERT_EQ(f.hb.errors.size(), 1u);
  EXPECT_EQ(f.hb.errors[0], "Runtime error 203: Heap overflow error");
  EXPECT_EQ(f.hb.restores, 1);
}

TEST(Runtime, HaltRestoresAndEnds) {
  Fresh f;
  try {
    Halt(4);
    FAIL();
  } catch (const Halted& h) {
    EXPECT_EQ(h.code, 4);
  }
  EXPECT_EQ(f.hb.restores, 1);
}

}  // namespace
