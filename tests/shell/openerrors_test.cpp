// --open with a file that will not do: one line on standard error naming
// the file, the line and what was expected, status 2, nothing on standard
// output, and the file left as it was. The real binary, no terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "menudesign/menuprogs.h"
#include "base/types.h"
#include "support/full/opendesigns.h"
#include "support/runbinary.h"
#include "support/scratchdir.h"

namespace {

// Ends each line with CR LF, the last one included, so line n of the vector is the line n that an
// error message reports.
std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// Changes the first match only. If `from` is not found, the text comes back unchanged, and the
// case then fails because its expected error does not appear.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
  std::size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(OpenErrors, EachBadFileIsNamedWithItsLineAndStatusTwo) {
  if (!std::getenv("QUORVANE_BIN")) GTEST_SKIP() << "QUORVANE_BIN missing";
  ScratchDir dir;
  const OpenCase c = opencases()[0];
  const std::string pas = crlf(pasmenulines(c.menu, c.win, "73"));
  const std::string bas = crlf(basmenulines(c.menu, c.win, "73"));
  struct Case {
    const char* file;
    std::string text;  // written first unless empty
    const char* args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"", "", "--open", "quorvane: --open needs the name of a file the tool wrote: "
                         "quorvane --open FILE [SUFFIX]\n"},
      {"", "", "--open nosuch.pas", "quorvane: cannot read nosuch.pas: No such file or directory\n"},
      {"", "", "--open .", "quorvane: cannot read .: Is a directory\n"},
      {"", "", "--open /dev/null", "quorvane: cannot read /dev/null: not a regular file\n"},
      {"notes.txt", "Remember the milk.\r\n", "--open notes.txt",
       "quorvane: notes.txt: no design in it: expected a menu program between two asterisk "
       "lines, or Openwin statements\n"},
      {"big.pas", replaced(pas, "itemcount := 3;", "itemcount := 1234;"), "--open big.pas",
       "quorvane: big.pas:18: itemcount is 1234, more than its field holds (3 places, -99 to "
       "999)\n"},
      {"wide.bas", replaced(bas, " mhlattr    = FNAttr(0,7)", " mhlattr    = FNAttr(0,40000)"),
       "--open wide.bas",
       "quorvane: wide.bas:18: hlattr's background is 40000, which is not a 16-bit integer "
       "(-32768 to 32767)\n"},
      {"count.pas", replaced(pas, "itemcount := 3;", "itemcount := 2;"), "--open count.pas",
       "quorvane: count.pas:18: itemcount is 2, but items 1 to 3 are set\n"},
      {"arms.bas", replaced(bas, "   CASE 3 :\r\n", ""), "--open arms.bas",
       "quorvane: arms.bas:12: itemcount is 3, but the CASEs are for 1, 2\n"},
      {"windows.txt", "Openwin(5,10,12,40,Attr(14,1),Attr(15,1),2,Attr(8,0),2);\r\n",
       "--open windows.txt",
       "quorvane: windows.txt:1: expected a comma between openwin's values, found \")\"\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.args);
    if (*k.file) writefile(k.file, k.text);
    Ran r = runbinary(k.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, k.err);
    if (*k.file) {
      EXPECT_EQ(readfile(k.file), k.text) << "the file is only read";
    }
  }
}

TEST(OpenErrors, AFileThatMayNotBeReadGivesTheSystemsReason) {
  if (!std::getenv("QUORVANE_BIN")) GTEST_SKIP() << "QUORVANE_BIN missing";
  // Permission bits do not keep root from reading, so the refusal expected below would not occur.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ScratchDir dir;
  writefile("locked.pas", "{ }\r\n");
  // The mode is dropped after the text is written, since writing needs access. Mode 0 blocks
  // reading but not removal, which depends on the directory's permissions.
  chmod("locked.pas", 0);
  Ran r = runbinary("--open locked.pas");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "quorvane: cannot read locked.pas: Permission denied\n");
}

// Only printable ASCII and the line end: nothing in the line can act on
// the terminal that shows it.
::testing::AssertionResult printable(const std::string& err) {
  for (byte c : bytesof(err))
    if ((c < 32 || c > 126) && c != '\n')
      return ::testing::AssertionFailure() << "byte " << int(c) << " in " << ::testing::PrintToString(err);
  if (err.empty() || err.find('\n') != err.size() - 1) return ::testing::AssertionFailure() << "not one line: " << err;
  return ::testing::AssertionSuccess();
}

std::string shquote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Hostile names, as a wildcard may meet them: controls of every kind and
// UTF-8, the 8-bit CSI that a terminal honouring 8-bit controls takes as
// the start of a command. Each is shown with its bytes escaped, the file
// missing and the file there but no design.
TEST(OpenErrors, AHostileFileNameIsShownEscaped) {
  if (!std::getenv("QUORVANE_BIN")) GTEST_SKIP() << "QUORVANE_BIN missing";
  ScratchDir dir;
  struct Name {
    std::string name, shown;
  };
  const std::vector<Name> names = {
      {"x\x9b" "2J", "x\\x9b2J"},
      {"c1 \xc2\x9b" "2J", "c1 \\xc2\\x9b2J"},  // U+009B as UTF-8
      {"red\x1b[31m", "red\\x1b[31m"},
      {"del\x7f", "del\\x7f"},
      {"bell\a tab\t cr\r", "bell\\x07 tab\\x09 cr\\x0d"},
      {"caf\xc3\xa9.pas", "caf\\xc3\\xa9.pas"},
      {"osc\x9d" "0;title\x9c", "osc\\x9d0;title\\x9c"},
      {"back\\slash\\x41", "back\\\\slash\\\\x41"},
  };
  for (const Name& n : names) {
    SCOPED_TRACE(::testing::PrintToString(n.name));
    Ran missing = runbinary("--open " + shquote(n.name));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "quorvane: cannot read " + n.shown + ": No such file or directory\n");
    EXPECT_TRUE(printable(missing.err));
    writefile(n.name, "Remember the milk.\r\n");
    Ran there = runbinary("--open " + shquote(n.name));
    EXPECT_EQ(there.status, 2);
    EXPECT_EQ(there.err.rfind("quorvane: " + n.shown + ": no design in it", 0), 0u) << there.err;
    EXPECT_TRUE(printable(there.err));
  }
}

// What the line quotes of the file is a short run of printable ASCII,
// whatever stands there: controls, 8-bit controls, UTF-8, a number of any
// length.
TEST(OpenErrors, TheLineQuotesAShortRunOfPrintableText) {
  if (!std::getenv("QUORVANE_BIN")) GTEST_SKIP() << "QUORVANE_BIN missing";
  ScratchDir dir;
  const std::string open = "Openwin(5,10,12,40,Attr(14,1),Attr(15,1),2,Attr(8,0),";
  struct Case {
    const char* what;
    std::string text, err;
  };
  const std::vector<Case> cases = {
      {"controls found", open + "2\x9b" "2J\x1b[2J\xc2\x9b\x7f);\r\n",
       "quorvane: f.txt:1: expected a number for openwin's shadow type, found \"2?2J?[2J??\?)\"\n"},
      {"a long run found", open + "2" + std::string(1000, '\x9b') + ");\r\n",
       "quorvane: f.txt:1: expected a number for openwin's shadow type, found \"2" + std::string(23, '?') +
           "...\"\n"},
      {"a number of 100,000 digits", "Openwin(" + std::string(100000, '7') + ",10,12,40,Attr(14,1),Attr(15,1),2,"
                                     "Attr(8,0),2,0);\r\n",
       "quorvane: f.txt:1: openwin's row is " + std::string(24, '7') +
           "..., which is not a 16-bit integer (-32768 to 32767)\n"},
      {"a number too wide", "Openwin(5,10,12,40,Attr(14,1),Attr(15,1),2,Attr(8,0),2,00000000000000000000000001);\r\n",
       "quorvane: f.txt:1: openwin's zoom is 000000000000000000000000..., more than its field holds (3 places, -99 to 999)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writefile("f.txt", c.text);
    Ran r = runbinary("--open f.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(printable(r.err));
  }
}

// A file of line ends alone would cost the readers 16 bytes a line: more
// lines than a design ever has are refused before the file is split, and
// a file just within the limit is read on to the usual answer.
TEST(OpenErrors, AFileOfTooManyLinesIsRefusedBeforeItIsSplit) {
  if (!std::getenv("QUORVANE_BIN")) GTEST_SKIP() << "QUORVANE_BIN missing";
  ScratchDir dir;
  const std::size_t limit = 1 << 20;
  const std::string toomany = "quorvane: f.txt: more than 1048576 lines, too many to be a design the tool wrote\n";
  std::string crlf;
  for (std::size_t i = 0; i < limit; ++i) crlf += "\r\n";
  struct Case {
    const char* what;
    std::string text, err;
  };
  const std::vector<Case> cases = {
      {"LF", std::string(limit, '\n'), toomany},
      {"CR LF", crlf, toomany},
      {"one line fewer", std::string(limit - 1, '\n'),
       "quorvane: f.txt: no design in it: expected a menu program between two asterisk lines, or Openwin "
       "statements\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writefile("f.txt", c.text);
    Ran r = runbinary("--open f.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
