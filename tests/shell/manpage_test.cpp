// The manual page: groff finds nothing to warn about, and it names every
// file, key, variable and exit status that --help names, and the same
// version.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/usage.h"

namespace {

// A page in the source tree (the tool's by default): $QUORVANE_SRC, else
// found from this file.
std::string pagepath(const char* name = "quorvane.1") {
  const char* src = std::getenv("QUORVANE_SRC");
  std::filesystem::path root =
      src && *src ? std::filesystem::path(src) : std::filesystem::path(__FILE__).parent_path() / "../..";
  return (root / "docs" / name).lexically_normal().string();
}

std::string run(const std::string& cmd, int* status) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

bool haveman() {
  int st = -1;
  run("command -v man >/dev/null 2>&1", &st);
  return st == 0;
}

// Lines of `text` split on newlines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// The terms of --help's tables: section heading -> the first column of its
// indented lines ("  NO_COLOR    set and ..." gives NO_COLOR).
std::map<std::string, std::vector<std::string>> helpterms() {
  std::map<std::string, std::vector<std::string>> terms;
  std::string section;
  for (const std::string& l : lines(usagetext())) {
    if (!l.empty() && l[0] != ' ' && l.back() == ':') {
      section = l.substr(0, l.find_first_of(" :"));
    } else if (l.rfind("  ", 0) == 0 && l.size() > 2 && l[2] != ' ' && !section.empty()) {
      std::size_t end = l.find("  ", 2);
      terms[section].push_back(l.substr(2, end - 2));
    } else if (l.empty()) {
      section.clear();
    }
  }
  return terms;
}

// The rendered page's terms: section heading -> the lines that start a
// tagged paragraph (seven blanks, then the term, then at least two blanks).
std::map<std::string, std::set<std::string>> pageterms(const std::string& page) {
  std::map<std::string, std::set<std::string>> terms;
  std::string section;
  for (const std::string& l : lines(page)) {
    if (!l.empty() && l[0] != ' ') {
      section = l;
    } else if (l.rfind("       ", 0) == 0 && l.size() > 7 && l[7] != ' ') {
      std::size_t end = l.find("  ", 7);
      terms[section].insert(l.substr(7, end == std::string::npos ? std::string::npos : end - 7));
    }
  }
  return terms;
}

TEST(ManPage, GroffHasNoWarnings) {
  if (!haveman()) FAIL() << "man is missing (Debian package man-db)";
  for (const char* name : {"quorvane.1", "zok.3"}) {
    SCOPED_TRACE(name);
    int st = -1;
    std::string warnings =
        run("man --warnings -E UTF-8 -l '" + pagepath(name) + "' 2>&1 >/dev/null", &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(warnings, "");
  }
}

TEST(ManPage, AgreesWithHelp) {
  if (!haveman()) FAIL() << "man is missing (Debian package man-db)";
  int st = -1;
  const std::string page = run("MANWIDTH=200 man -E UTF-8 -l '" + pagepath() + "' 2>/dev/null", &st);
  ASSERT_EQ(st, 0);
  auto inpage = pageterms(page);
  const std::map<std::string, std::string> sectionof = {
      {"Files", "FILES"}, {"Keys", "KEYS"}, {"Environment", "ENVIRONMENT"}, {"Exit", "EXIT STATUS"}};
  auto inhelp = helpterms();
  for (const auto& [help, man] : sectionof) {
    ASSERT_FALSE(inhelp[help].empty()) << "--help has no " << help << " section";
    for (const std::string& term : inhelp[help])
      EXPECT_TRUE(inpage[man].count(term)) << term << " is in --help but not in the page's " << man;
  }
  // Every exit status of the page is in --help too.
  for (const std::string& status : inpage["EXIT STATUS"]) {
    const auto& h = inhelp["Exit"];
    EXPECT_NE(std::find(h.begin(), h.end(), status), h.end()) << "status " << status << " only in the page";
  }
  // The footer carries the version --version prints.
  std::string version = versiontext();
  version.pop_back();
  EXPECT_NE(lines(page).back().find(version), std::string::npos) << lines(page).back();
  // Both show the two ways to call it.
  EXPECT_NE(page.find("quorvane [suffix]"), std::string::npos);
  EXPECT_NE(page.find("quorvane --help | --version"), std::string::npos);
}

}  // namespace
