// The library's two references, docs/library.md and its manual page zok(3),
// state the same facts, and the attribute formula they both give is the
// one attr computes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "winlib/screen.h"

namespace {

// QUORVANE_SRC names the source tree when it is set and not empty; otherwise the tree is found
// from this file's own path, two directories up.
std::string docpath(const char* name) {
  const char* src = std::getenv("QUORVANE_SRC");
  std::filesystem::path root =
      src && *src ? std::filesystem::path(src) : std::filesystem::path(__FILE__).parent_path() / "../..";
  return (root / "docs" / name).lexically_normal().string();
}

// A document's words on one line: roff requests and font escapes, Markdown
// code marks and bold gone, "–" read as " to ", blanks collapsed.
std::string plain(const char* name) {
  std::ifstream in(docpath(name));
  EXPECT_TRUE(in) << docpath(name);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(".\\\"", 0) == 0) continue;
    // Font requests carry words of the text, so only the request is cut: ".B itemcount" leaves
    // "itemcount". This has to come before the next line, which drops whatever still starts with a
    // dot.
    line = std::regex_replace(line, std::regex(R"(^\.(B|I|BR|BI|IR|RB|IB|RI)\s+)"), "");
    if (!line.empty() && line[0] == '.') continue;
    line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
    line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
    line = std::regex_replace(line, std::regex(R"(\\\(em|–)"), " to ");
    // Only double asterisks go; a single one must stay, because the formula's pattern looks for "*
    // 16".
    line = std::regex_replace(line, std::regex(R"(`|\*\*|")"), "");
    // The blank keeps the last word of one line apart from the first of the next, so a fact may
    // run over a line break in either document.
    out += line + " ";
  }
  return std::regex_replace(out, std::regex(R"(\s+)"), " ");
}

TEST(LibraryDocs, BothStateTheSameFacts) {
  const std::string md = plain("library.md"), man = plain("zok.3");
  struct Fact {
    const char* what;
    const char* pattern;
  };
  // One pattern serves both documents, so its optional parts and alternatives allow for their
  // different wording. In "item count", [^.]{0,40} lets up to 40 characters stand between the name
  // and the range but no full stop, which keeps both in one sentence.
  const Fact facts[] = {
      {"attr's formula", R"(\(back & 7\) \* 16 \+ \(fore & 15\)\)?,? plus 128 \(blink\) when bit 4 of fore is set)"},
      {"backgrounds 8 to 15", R"(backgrounds 8 to 15 give the same as 0 to 7)"},
      {"border types", R"(border ?types? 0 to 16)"},
      {"border types out of range", R"(border types? outside 0 to 16)"},
      {"shadow types out of range", R"(shadow types? outside 1 to 10)"},
      {"zoom", R"(zoom other than 1)"},
      {"windows open at once", R"(30 windows)"},
      {"item count", R"(itemcount[^.]{0,40}1 to 15)"},
      {"title positions", R"(1, 2, 3 top left, centre, right; 4, 5, 6 bottom left, centre, right)"},
      {"bar types", R"(1 [a-z ]*whole inner line[a-z ]*, 2 the item (with|and) one cell either side, 3 [a-z ]*arrow)"},
      {"C arrays from 0", R"(item\[0\] is item 1, the one curntpos 1 names)"},
      {"string length", R"(up to 255 characters)"},
      {"runs past column 80", R"(passes column 80 (goes on|continues) at column 1 of the next row)"},
  };
  for (const Fact& f : facts) {
    const std::regex re(f.pattern, std::regex::icase);
    // Each document is checked on its own and the loop goes on after a miss, so one run lists
    // every fact that either lacks.
    EXPECT_TRUE(std::regex_search(md, re)) << "library.md does not say: " << f.what;
    EXPECT_TRUE(std::regex_search(man, re)) << "zok.3 does not say: " << f.what;
  }
}

// Over every value the forms store, and past them.
TEST(LibraryDocs, AttrIsTheFormulaBothGive) {
  for (int fore = -128; fore <= 999; ++fore)
    for (int back : {-99, -1, 0, 1, 7, 8, 9, 15, 16, 999}) {
      // The masks also bring negative and large values into range. For fore 31 and back 9 this is
      // 1 * 16 + 15 + 128 = 159; for -1 and -1 it is 7 * 16 + 15 + 128 = 255. The result stays
      // within 0 to 255.
      const int said = ((back & 7) * 16 + (fore & 15) + ((fore & 16) ? 128 : 0));
      // ASSERT ends the test at the first difference; otherwise a wrong formula could report up to
      // 11280 pairs.
      ASSERT_EQ(attr(int16(fore), int16(back)), said) << "attr(" << fore << ", " << back << ")";
    }
}

}  // namespace
