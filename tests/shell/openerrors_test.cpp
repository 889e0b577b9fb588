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
  // The first four cases write no file: they cover a missing name and paths that cannot be read as
  // a regular file. The rest damage one spot of a valid program or give text that does not parse.
  // Taking out the CASE 3 line together with its CR LF moves the later lines up by one, and the
  // reported line must fit the edited text.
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
       "quorvane: windows.txt:1: expected a comma between openwin's values, found \");\"\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.args);
    // The file name decides whether something is written, so the cases with an empty one run
    // against the bare scratch directory.
    if (*k.file) writefile(k.file, k.text);
    Ran r = runbinary(k.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The whole of standard error is compared, newline included, so a second message or a changed
    // word fails the case.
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

}  // namespace
