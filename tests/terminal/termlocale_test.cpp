// The locale choice made before curses starts.
#include "terminal/termlocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {
// Runs a case under LC_ALL=C and puts the process back afterwards.
struct CLocale {
  std::string was;
  explicit CLocale(const char* all = "C") {
    const char* v = std::getenv("LC_ALL");
    was = v ? v : "";
    setenv("LC_ALL", all, 1);
  }
  ~CLocale() {
    if (was.empty()) unsetenv("LC_ALL");
    else setenv("LC_ALL", was.c_str(), 1);
    std::setlocale(LC_ALL, "C");
  }
};
}  // namespace

TEST(TermLocale, TheCLocaleTakesAUtf8OneThatExists) {
  CLocale c;
  if (!std::setlocale(LC_CTYPE, "C.UTF-8") && !std::setlocale(LC_CTYPE, "C.utf8")) GTEST_SKIP();
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(useutf8locale({"no_SUCH.UTF-8", "C.UTF-8", "C.utf8"}));
  EXPECT_TRUE(utf8ctype());
}

TEST(TermLocale, WithoutAUtf8LocaleTheCLocaleStays) {
  CLocale c;
  EXPECT_FALSE(useutf8locale({"no_SUCH.UTF-8", "xx_YY.utf8"}));
  EXPECT_FALSE(utf8ctype());
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

TEST(TermLocale, OnlyTheCharacterTypeIsTaken) {
  // The user's numeric locale must not reach the numbers the program writes.
  CLocale c("C.UTF-8");
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP();
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(useutf8locale());
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_STRNE(std::setlocale(LC_CTYPE, nullptr), "C");
}
