// The user's guide: every picture it shows is one the screenshot tool
// renders and checks, every link inside it lands on a heading, and the
// README points to it on its first screen.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// A set and non-empty QUORVANE_SRC wins. Otherwise the path climbs two directories from this
// source file; when the compiler was given a relative path, that works only from a matching
// working directory.
std::filesystem::path root() {
  const char* src = std::getenv("QUORVANE_SRC");
  return (src && *src ? std::filesystem::path(src) : std::filesystem::path(__FILE__).parent_path() / "../..")
      .lexically_normal();
}

// A file that can't be opened is recorded as a failure but doesn't stop the test: the caller goes
// on with an empty string.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  EXPECT_TRUE(in) << p;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The expression must have a capture group, since group 1 is what gets collected. The set merges
// repeats, so a picture shown twice counts once.
std::set<std::string> matches(const std::string& text, const std::regex& re) {
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) found.insert((*it)[1]);
  return found;
}

// A heading's anchor as Markdown renderers make it: lower case, blanks to
// hyphens, punctuation dropped.
std::string anchor(const std::string& heading) {
  // Each blank gives its own hyphen, and runs are not merged: "Keys & colours" becomes
  // "keys--colours". The cast is needed because isalnum is undefined for negative char values,
  // which bytes outside ASCII can have.
  std::string a;
  for (char c : heading) {
    if (c == ' ') a += '-';
    else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') a += char(std::tolower(c));
  }
  return a;
}

TEST(Guide, EveryPictureIsRenderedAndChecked) {
  const std::string guide = slurp(root() / "docs/guide.md");
  const std::string checked = slurp(root() / "tools/screenshots/checkshots.sh");
  // Only names made of lower-case letters and hyphens are matched, so a new picture needs such a
  // name to be covered. The minimum of 10 keeps the loop from passing on an empty set.
  const auto pictures = matches(guide, std::regex(R"(\]\(img/([a-z-]+\.svg)\))"));
  EXPECT_GE(pictures.size(), 10u);
  for (const std::string& p : pictures) {
    EXPECT_TRUE(std::filesystem::exists(root() / "docs/img" / p)) << p << " is not in docs/img";
    EXPECT_NE(checked.find("[" + p + "]="), std::string::npos) << p << " is not checked by checkshots.sh";
  }
}

TEST(Guide, EveryLinkInsideLandsOnAHeading) {
  const std::string guide = slurp(root() / "docs/guide.md");
  std::set<std::string> headings;
  // Headings of level 2 and 3 count as targets, not the title. The match stops before the line's
  // end, so a heading directly on the next line is found too.
  for (const std::string& h : matches(guide, std::regex(R"((?:^|\n)#{2,3} ([^\n]+))"))) headings.insert(anchor(h));
  const auto links = matches(guide, std::regex(R"(\]\(#([a-z0-9-]+)\))"));
  EXPECT_FALSE(links.empty());
  for (const std::string& l : links) EXPECT_TRUE(headings.count(l)) << "#" << l << " names no heading";
}

TEST(Guide, TheReadmeLinksItOnItsFirstScreen) {
  std::istringstream readme(slurp(root() / "README.md"));
  std::string first;
  std::string line;
  for (int n = 0; n < 20 && std::getline(readme, line); ++n) first += line + "\n";
  EXPECT_NE(first.find("](docs/guide.md)"), std::string::npos) << first;
  EXPECT_NE(first.find("ZUV"), std::string::npos) << first;
  EXPECT_NE(first.find("Pascal"), std::string::npos) << first;
}

}  // namespace
