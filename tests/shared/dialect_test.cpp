// The table of output languages: the language menu's positions lead to
// each language once, and the names its files get.
#include <gtest/gtest.h>

#include <set>

#include "shared/dialect.h"

namespace {

TEST(Dialects, EachMenuPositionLeadsToOneLanguage) {
  const int n = int(dialects().size());
  std::set<const Dialect*> found;
  for (int pos = 1; pos <= n; ++pos) {
    const Dialect* d = dialectatmenupos(int16(pos));
    ASSERT_NE(d, nullptr) << pos;
    EXPECT_EQ(d->menupos, pos);
    found.insert(d);
  }
  EXPECT_EQ(int(found.size()), n);  // no language twice, none left out
  // Esc, Left and Right leave the menu at 0: no language, no file.
  for (int pos : {0, -1, n + 1}) EXPECT_EQ(dialectatmenupos(int16(pos)), nullptr) << pos;
  EXPECT_EQ(dialectatmenupos(1), &kBasicDialect);
  EXPECT_EQ(dialectatmenupos(2), &kPascalDialect);
}

TEST(Dialects, TheDefaultFileIsUpperCase) {
  EXPECT_EQ(kPascalDialect.defaultfile(), "TESTMENU.PAS");
  EXPECT_EQ(kBasicDialect.defaultfile(), "TESTMENU.BAS");
}

}  // namespace
