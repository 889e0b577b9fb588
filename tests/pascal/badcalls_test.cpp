// A program of the user's own that passes the library what a program gets
// wrong: made-up stack entries and counts, sizes zero, negative and far off
// the screen, text after a window off the screen, a line longer than a
// string. Each call comes back within a second, nothing ends the program,
// and the screen after the last closewin is the one before the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "pascal/pascalrun.h"
#include "support/scratchdir.h"

namespace {

using journeys::Grid;

using pascalrun::program;

// Every faulty call of the list, timed, between a screen the test reads
// before and after.
const std::vector<std::string> kBadCalls = {
    "uses crt, sysutils, ZOK73;",
    "var f, maps: text; c: char; t0: QWord; r, i: integer; l: string;",
    "procedure took(what: string);",
    "begin writeln(f, what, ' ', GetTickCount64 - t0); t0 := GetTickCount64 end;",
    "begin",
    "  assign(f, '@DIR@/libs.txt'); rewrite(f);",  // which copy of the library is loaded
    "  assign(maps, '/proc/self/maps'); reset(maps);",
    "  while not eof(maps) do begin readln(maps, l); if pos('libzok', l) > 0 then writeln(f, l) end;",
    "  close(maps); close(f);",
    "  assign(f, '@DIR@/times.txt'); rewrite(f);",
    "  ClrScr;",
    "  for r := 1 to 25 do writeat(r, 1, 'row ' + IntToStr(r) + ' of the screen the program drew first, ' +",
    "    'every cell of it..', attr(r mod 16, r mod 8));",
    "  writeat(1, 60, 'ready', attr(15, 4));",
    "  c := ReadKey;",
    "  t0 := GetTickCount64;",
    // No window open: a made-up count and entry.
    "  wintop := 1; winstack[1].row := 3; winstack[1].rows := 10; winstack[1].col := 3;",
    "  winstack[1].cols := 30; closewin; took('closewin with none open');",
    // One open, three closed.
    "  openwin(5, 5, 5, 20, attr(15, 1), attr(14, 1), 1, 0, 0, 0); wintop := 3;",
    "  closewin; closewin; closewin; took('three closewins for one window');",
    // The entry enlarged past what was saved.
    "  openwin(5, 20, 5, 20, attr(15, 1), attr(14, 1), 2, 0, 0, 0);",
    "  winstack[wintop].row := 1; winstack[wintop].col := 1;",
    "  winstack[wintop].rows := 25; winstack[wintop].cols := 80;",
    "  closewin; took('closewin of an enlarged entry');",
    // Zooms of sizes negative and far off the screen.
    "  openwin(10, 10, -2000, -2000, attr(15, 1), attr(14, 1), 2, attr(8, 0), 2, 1);",
    "  closewin; took('openwin -2000 x -2000 zoom');",
    "  openwin(10, 10, -32768, -32768, attr(15, 1), attr(14, 1), 2, attr(8, 0), 2, 1);",
    "  closewin; took('openwin -32768 x -32768 zoom');",
    "  openwin(1, 1, 25, 80, attr(15, 1), attr(14, 1), 0, 0, 0, 0);",
    "  drawwin(-100, -100, 32767, 32767, attr(15, 2), attr(14, 2), 2, attr(8, 0), 2, 1);",
    "  took('drawwin -100 -100 32767 32767 zoom');",
    "  closewin;",
    // Empty windows with zoom.
    "  openwin(10, 10, 0, 0, attr(15, 1), attr(14, 1), 2, attr(8, 0), 2, 1);",
    "  closewin; took('openwin 0 x 0 zoom');",
    "  openwin(10, 10, -3, -3, attr(15, 1), attr(14, 1), 2, attr(8, 0), 2, 1);",
    "  closewin; took('openwin -3 x -3 zoom');",
    // Text after windows partly and wholly off the screen.",
    "  openwin(20, 70, 10, 20, attr(15, 1), attr(14, 1), 2, attr(8, 0), 2, 1);",
    "  Write('stray text'); WriteLn(' and more');",
    "  closewin; took('Write after a window partly off the screen');",
    "  openwin(-20, -20, 5, 5, attr(15, 1), attr(14, 1), 2, attr(8, 0), 1, 1);",
    "  Write('stray text'); ClrScr;",
    "  closewin; took('Write after a window wholly off the screen');",
    // Thirty-one windows, then thirty-three closewins.
    "  for i := 1 to 31 do openwin(i mod 20 + 1, i, 5, 20, attr(15, 1), attr(14, 1), 1, attr(8, 0), 2, 0);",
    "  for i := 1 to 33 do closewin; took('thirty-one windows and thirty-three closewins');",
    "  writeln(f, 'wintop ', wintop);",
    "  close(f);",
    "  writeat(1, 60, 'DONE!', attr(15, 4));",
    "  c := ReadKey;",
    "end."};

// Run the program of kBadCalls with `o`; every check of the list.
void badcalls(const ScratchDir& dir, TmuxSession::Options o, const std::string& mustload = "") {
  program(dir, "bad", kBadCalls);
  o.program = (dir.path / "bad").string();
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("ready")) << t.screen() << t.stderrtext();
  if (!mustload.empty()) {
    std::string libs = journeys::readfile((dir.path / "libs.txt").string());
    ASSERT_NE(libs.find(mustload), std::string::npos) << "the library in use is not " << mustload << ":\n" << libs;
  }
  Grid before = pascalrun::settled(t);
  t.keys("Space");
  ASSERT_TRUE(t.waitfor("DONE!", 30)) << t.screen() << t.stderrtext();
  Grid after = pascalrun::settled(t);
  // Only the marker in the top row was written on purpose.
  EXPECT_EQ(pascalrun::differences(before, after, [](int r, int c) { return r == 1 && c >= 60 && c < 65; }),
            "");
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 0) << t.screen() << t.stderrtext();
  EXPECT_EQ(t.screen().find("Runtime error"), std::string::npos) << t.screen();
  EXPECT_EQ(t.stderrtext(), "");
  std::istringstream times(journeys::readfile((dir.path / "times.txt").string()));
  std::string line;
  int n = 0;
  while (std::getline(times, line)) {
    if (line.rfind("wintop ", 0) == 0) {
      EXPECT_EQ(line, "wintop 0");
      continue;
    }
    ++n;
    long ms = std::stol(line.substr(line.rfind(' ') + 1));
    EXPECT_LT(ms, 1000) << line;
  }
  EXPECT_EQ(n, 11);
}

TEST(BadCalls, EveryCallReturnsAtOnceAndTheScreenComesBack) {
  NEED_PASCAL();
  ScratchDir dir;
  badcalls(dir, {});
}

// The same program on the library made of the sanitized objects (the
// sanitizer build has it), the sanitizers' runtime preloaded: no report.
TEST(BadCalls, TheSanitizedLibraryReportsNothing) {
  NEED_PASCAL();
  const std::string libdir = buildtree() + "/pascal/sanitized";
  if (access((libdir + "/libzok.so.1").c_str(), R_OK) != 0) GTEST_SKIP() << "no sanitized library in this build";
  std::string runtime = runshell("ldd " + shellquote(libdir + "/libzok.so.1") +
                                 " | awk '/libasan|libubsan/ { printf \"%s:\", $3 }'");
  ASSERT_NE(runtime.find("libasan"), std::string::npos) << runtime;
  ScratchDir dir;
  const std::string logs = dir.path.string();
  TmuxSession::Options o;
  o.env = {"LD_LIBRARY_PATH=" + libdir, "LD_PRELOAD=" + runtime,
           "ASAN_OPTIONS=detect_leaks=0:log_path=" + logs + "/asan",
           "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=" + logs + "/ubsan"};
  badcalls(dir, o, "pascal/sanitized/libzok");
  for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
    std::string name = e.path().filename().string();
    if (name.rfind("asan", 0) == 0 || name.rfind("ubsan", 0) == 0)
      ADD_FAILURE() << name << ":\n" << journeys::readfile(e.path().string());
  }
}

TEST(BadCalls, ReadLnKeepsAsManyCharactersAsAString) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "longline",
          {"uses crt, ZOK73;", "var f: text; s, t: string;", "begin", "  assign(f, '@DIR@/line.txt'); rewrite(f);",
           "  ClrScr; WriteLn('type');", "  ReadLn(s); ReadLn(t);",
           "  writeln(f, length(s), ' ', s[1], s[255]); writeln(f, t); close(f);", "end."});
  TmuxSession t(pascalrun::runoptions(dir, "longline"));
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("type")) << t.screen();
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += char('a' + i % 26);
  t.text(typed);
  t.keys("Enter");
  t.text("next line");
  t.keys("Enter");
  EXPECT_EQ(t.waitexit(), 0) << t.screen() << t.stderrtext();
  // 255 characters kept (the 255th of the typed run is 'u'), the rest of
  // the long line dropped, and the next ReadLn reads the next line.
  EXPECT_EQ(journeys::readfile((dir.path / "line.txt").string()), "255 au\nnext line\n");
}

}  // namespace
