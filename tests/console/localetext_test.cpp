// Text crossing to the operating system: file names out in the locale's
// encoding, the command line in, and both in the files the runtime opens.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/fresh.h"
#include "support/scratchdir.h"
#include "support/testlocale.h"
#include "console/localetext.h"
#include "console/runtime.h"
#include "console/textfile.h"

namespace {

// The character type of `name` for one test, the one before afterwards.
struct CType {
  std::string was;
  bool ok;
  explicit CType(const char* name) {
    const char* now = std::setlocale(LC_CTYPE, nullptr);
    was = now ? now : "C";
    ok = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~CType() { std::setlocale(LC_CTYPE, was.c_str()); }
};

TEST(LocaleText, CodePage437ToUtf8AndBack) {
  CType utf8("C.UTF-8");
  if (!utf8.ok) GTEST_SKIP() << "no C.UTF-8 locale";
  struct Case {
    const char* cp437;
    const char* locale;
  } cases[] = {
      {"caf\x82", "caf\xC3\xA9"},                   // é
      {"\x8E\x99\x9A\xE1", "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},  // ÄÖÜß
      {"a/b.pas", "a/b.pas"},
      {"\x03", "\xE2\x99\xA5"},                     // Ctrl+C typed: its heart
      {"\xC9\xCD", "\xE2\x95\x94\xE2\x95\x90"},     // ╔═
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp437);
    EXPECT_EQ(localefromcp437(c.cp437), c.locale);
    if (c.cp437[0] != '\x03') {  // a picture of a control code is no key
      EXPECT_EQ(cp437fromlocale(c.locale), c.cp437);
    }
  }
  // What code page 437 lacks is dropped, as such a key is; a stray byte is Latin-1.
  EXPECT_EQ(cp437fromlocale("7\xE2\x82\xAC" "3"), "73");  // €
  EXPECT_EQ(cp437fromlocale("\xE4x"), "\x84x");        // ä as one Latin-1 byte
}

TEST(LocaleText, Latin1LocaleAndFallbackToUtf8) {
  TestLocale latin1(LC_CTYPE, "en_US.ISO-8859-1", "en_US", "ISO-8859-1");
  if (!latin1.ok()) GTEST_SKIP() << "no Latin-1 locale, and localedef could not make one";
  EXPECT_EQ(localefromcp437("caf\x82"), "caf\xE9");
  EXPECT_EQ(localefromcp437("\xC9"), "\xE2\x95\x94");  // ╔ has no Latin-1 byte
  EXPECT_EQ(cp437fromlocale("caf\xE9"), "caf\x82");
}

TEST(LocaleText, TheCommandLineComesInThroughTheLocale) {
  CType utf8("C.UTF-8");
  if (!utf8.ok) GTEST_SKIP() << "no C.UTF-8 locale";
  Fresh f(false, {"quorvane", "\xC3\xA4"});
  EXPECT_EQ(ParamStr(1), "\x84");  // ä in code page 437
}

TEST(LocaleText, AFileNameReachesTheDiskAsTypedItsContentsStayCodePage437) {
  CType utf8("C.UTF-8");
  if (!utf8.ok) GTEST_SKIP() << "no C.UTF-8 locale";
  ScratchDir dir;
  Fresh f;
  TextFile t;
  Assign(t, "caf\x82.txt");
  Rewrite(t);
  WriteLn(t, "caf\x82");
  Close(t);
  std::ifstream in("caf\xC3\xA9.txt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "caf\x82\r\n");
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(".")) {
    EXPECT_EQ(e.path().filename().string(), "caf\xC3\xA9.txt");
    ++n;
  }
  EXPECT_EQ(n, 1);
}

TEST(LocaleText, TheErrorLineNamesTheFileAsTheSystemHasIt) {
  CType utf8("C.UTF-8");
  if (!utf8.ok) GTEST_SKIP() << "no C.UTF-8 locale";
  ScratchDir dir;
  Fresh f;
  TextFile t;
  Assign(t, "d\x82j\x85/x.pas");
  try {
    Rewrite(t);
  } catch (const Halted& h) {
    EXPECT_EQ(h.code, 3);
  }
  ASSERT_EQ(f.hb.errors.size(), 1u);
  EXPECT_EQ(f.hb.errors[0], "Runtime error 3: Path not found (d\xC3\xA9j\xC3\xA0/x.pas)");
}

}  // namespace
