// A program of the user's own on the library's unit: its crt-style output
// lands on the library's screen, windows save and restore it, the records
// have one layout on both sides, and every way out leaves the terminal as
// it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pascal/pascalrun.h"
#include "support/scratchdir.h"

namespace {

using journeys::Grid;
using journeys::cells;
using journeys::lk;
using journeys::spanlook;

using pascalrun::program;

TEST(HostProgram, RecordsHaveOneLayoutOnBothSides) {
  NEED_PASCAL();
  ScratchDir dir;
  // The library reports its own sizes and offsets; the program compares
  // them with its own records, field by field, and needs no terminal.
  program(dir, "layout",
          {"uses crt, ZOK73;",
           "function zok_layout(which: longint): longint; cdecl; external name 'zok_layout';",
           "var w: winrec; v: vmenurec; h: hmenurec; f: text; k: longint; bad: integer;",
           "procedure check(got: ptruint; what: string);",
           "begin",
           "  if zok_layout(k) <> longint(got) then begin",
           "    writeln(f, what, ': unit ', got, ', library ', zok_layout(k)); inc(bad) end;",
           "  inc(k);",
           "end;",
           "begin",
           "  assign(f, 'layout.txt'); rewrite(f); k := 0; bad := 0;",
           "  check(sizeof(w), 'winrec');",
           "  check(ptruint(@w.rows) - ptruint(@w), 'winrec.rows');",
           "  check(ptruint(@w.col) - ptruint(@w), 'winrec.col');",
           "  check(ptruint(@w.textattr) - ptruint(@w), 'winrec.textattr');",
           "  check(ptruint(@w.shadowtype) - ptruint(@w), 'winrec.shadowtype');",
           "  check(ptruint(@w.cury) - ptruint(@w), 'winrec.cury');",
           "  check(sizeof(v), 'vmenurec');",
           "  check(ptruint(@v.liveitem) - ptruint(@v), 'vmenurec.liveitem');",
           "  check(ptruint(@v.itemcount) - ptruint(@v), 'vmenurec.itemcount');",
           "  check(ptruint(@v.startpos) - ptruint(@v), 'vmenurec.startpos');",
           "  check(ptruint(@v.curntpos) - ptruint(@v), 'vmenurec.curntpos');",
           "  check(ptruint(@v.hlattr) - ptruint(@v), 'vmenurec.hlattr');",
           "  check(ptruint(@v.flattr) - ptruint(@v), 'vmenurec.flattr');",
           "  check(ptruint(@v.noattr) - ptruint(@v), 'vmenurec.noattr');",
           "  check(ptruint(@v.bartype) - ptruint(@v), 'vmenurec.bartype');",
           "  check(ptruint(@v.flon) - ptruint(@v), 'vmenurec.flon');",
           "  check(sizeof(h), 'hmenurec');",
           "  check(ptruint(@h.liveitem) - ptruint(@h), 'hmenurec.liveitem');",
           "  check(ptruint(@h.itemcount) - ptruint(@h), 'hmenurec.itemcount');",
           "  check(ptruint(@h.startpos) - ptruint(@h), 'hmenurec.startpos');",
           "  check(ptruint(@h.curntpos) - ptruint(@h), 'hmenurec.curntpos');",
           "  check(ptruint(@h.hlattr) - ptruint(@h), 'hmenurec.hlattr');",
           "  check(ptruint(@h.flattr) - ptruint(@h), 'hmenurec.flattr');",
           "  check(ptruint(@h.spacing) - ptruint(@h), 'hmenurec.spacing');",
           "  check(ptruint(@h.menurow) - ptruint(@h), 'hmenurec.menurow');",
           "  check(ptruint(@h.flon) - ptruint(@h), 'hmenurec.flon');",
           "  if zok_layout(k) <> -1 then writeln(f, 'the library reports more fields than checked');",
           "  writeln(f, 'checked ', k, ', wrong ', bad);",
           "  close(f);",
           "end."});
  int st = -1;
  runshell("cd " + shellquote(dir.path.string()) + " && ./layout </dev/null >out.txt 2>&1", &st);
  EXPECT_EQ(st, 0) << journeys::readfile((dir.path / "out.txt").string());
  EXPECT_EQ(journeys::readfile((dir.path / "layout.txt").string()), "checked 26, wrong 0\n");
  // The sizes the generated code relies on, as the unit has them.
  EXPECT_EQ(journeys::readfile((dir.path / "layout.txt").string()).find("unit"), std::string::npos);
}

TEST(HostProgram, TextWrittenUnderAWindowComesBackWhenItCloses) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "under",
          {"uses crt, ZOK73;",
           "var c: char;",
           "begin",
           "  ClrScr;",
           "  GotoXY(3, 5); TextColor(Yellow); TextBackground(Blue);",
           "  WriteLn('Hello from Writeln');",
           "  Write('second line ', 42, ' ', 1.5:4:1);",
           "  c := ReadKey;",
           "  openwin(4, 2, 6, 30, attr(15, 4), attr(14, 4), 2, attr(8, 0), 2, 0);",
           "  WriteLn('inside');",
           "  c := ReadKey;",
           "  closewin;",
           "  c := ReadKey;",
           "end."});
  TmuxSession t(pascalrun::runoptions(dir, "under"));
  ASSERT_TRUE(t.start());
  Grid before = pascalrun::settled(t);
  EXPECT_EQ(cells(before, 5, 3, 18), "Hello from Writeln");
  EXPECT_EQ(spanlook(before, 5, 3, 18), lk(journeys::kYellow, journeys::kBlue));
  EXPECT_EQ(cells(before, 6, 1, 19), "second line 42  1.5");  // WriteLn ends the line with CR LF
  t.keys("Space");
  Grid open = pascalrun::settled(t);
  EXPECT_EQ(cells(open, 5, 3, 6), "inside");  // the window's first inside cell
  EXPECT_EQ(spanlook(open, 5, 3, 6), lk(journeys::kWhite, journeys::kRed));
  t.keys("Space");
  Grid after = pascalrun::settled(t);
  EXPECT_EQ(pascalrun::differences(before, after, [](int, int) { return false; }), "");
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  expectsane(t);
}

// Block runs address cells linearly: a fill, a paint and a frame that pass
// column 80 go on at column 1 of the next row, as text does.
TEST(HostProgram, BlockRunsPastColumn80GoOnOnTheNextRow) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "wrap",
          {"uses crt, ZOK73;", "var c: char;", "begin", "  ClrScr;", "  CursorOff;",
           "  fillbox(3, 76, 1, 10, '#', attr(14, 2));", "  writeat(7, 77, 'abcdefgh', attr(7, 0));",
           "  paintbox(7, 78, 1, 6, attr(15, 4));", "  drawwin(12, 77, 3, 6, attr(7, 1), attr(15, 1), 1, 0, 0, 0);",
           "  c := ReadKey;", "end."});
  TmuxSession t(pascalrun::runoptions(dir, "wrap"));
  ASSERT_TRUE(t.start());
  Grid g = pascalrun::settled(t);
  EXPECT_EQ(cells(g, 3, 76, 5), "#####");
  EXPECT_EQ(cells(g, 4, 1, 6), "##### ");
  EXPECT_EQ(spanlook(g, 4, 1, 5), lk(journeys::kYellow, journeys::kGreen));
  EXPECT_EQ(cells(g, 8, 1, 4), "efgh");
  EXPECT_EQ(spanlook(g, 7, 78, 3), lk(journeys::kWhite, journeys::kRed));
  EXPECT_EQ(spanlook(g, 8, 1, 3), lk(journeys::kWhite, journeys::kRed));
  EXPECT_EQ(cells(g, 12, 77, 4), "\u250c\u2500\u2500\u2500");
  EXPECT_EQ(cells(g, 13, 1, 2), "\u2500\u2510");  // the top edge's end and its corner, on row 13
  EXPECT_EQ(cells(g, 15, 2, 1), "\u2518");          // the bottom-right corner, column 82 of row 14
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  expectsane(t);
}

// A window drawn, then the program ends in one of these ways.
struct Ending {
  const char* what;
  std::string body;  // statements after the window is open
  int signal;        // sent once the window shows; 0 none
  std::string key;   // typed once the window shows; "" none
  int status;        // the exit status the shell sees
  std::string message;  // on the terminal or standard error afterwards
};

TEST(HostProgram, EveryWayOutLeavesTheTerminalAsItWas) {
  NEED_PASCAL();
  const Ending endings[] = {
      {"Esc ends the menu, the program returns", "  makevmenu(m);", 0, "Escape", 0, ""},
      {"SIGTERM in a key wait", "  makevmenu(m);", SIGTERM, "", 128 + SIGTERM, ""},
      {"SIGTERM while computing", "  repeat inc(n) until n < 0;", SIGTERM, "", 128 + SIGTERM, ""},
      {"SIGINT from outside", "  makevmenu(m);", SIGINT, "", 128 + SIGINT, ""},
      {"Ctrl+C while computing, as Ctrl+Break", "  repeat inc(n) until n < 0;", 0, "C-c", 128 + SIGINT, ""},
      {"SIGHUP", "  makevmenu(m);", SIGHUP, "", 128 + SIGHUP, ""},
      {"a runtime error of the program", "  c := ReadKey; n := n div (n - n);", 0, "x", 200, "Runtime error 200"},
      {"Halt with a status", "  c := ReadKey; Halt(7);", 0, "x", 7, ""},
  };
  int k = 0;
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    ScratchDir dir;
    const std::string name = "end" + std::to_string(++k);
    program(dir, name,
            {"uses crt, ZOK73;", "var m: vmenurec; n: longint; c: char;", "begin", "  ClrScr; CursorOff;",
             "  openwin(5, 20, 8, 30, attr(7, 1), attr(15, 1), 2, attr(8, 0), 2, 0);",
             "  titlewin(2, attr(15, 4), 'Ending');", "  m.item[1] := 'One'; m.item[2] := 'Two';",
             "  m.itemcount := 2; m.startpos := 1; m.curntpos := 0; m.liveitem := '11';",
             "  m.hlattr := attr(0, 7); m.flattr := attr(14, 1); m.noattr := attr(8, 1);",
             "  m.bartype := 1; m.flon := true; n := 1;", e.body, "  closewin; CursorOn;", "end."});
    TmuxSession t(pascalrun::runoptions(dir, name));
    ASSERT_TRUE(t.start());
    ASSERT_TRUE(t.waitfor("Ending")) << t.screen();
    if (e.signal) {
      ASSERT_TRUE(t.signal(e.signal));
    }
    if (!e.key.empty()) t.keys(e.key);
    EXPECT_EQ(t.waitexit(), e.status) << t.screen() << t.stderrtext();
    if (!e.message.empty()) {
      EXPECT_NE((t.screen() + t.stderrtext()).find(e.message), std::string::npos) << t.screen() << t.stderrtext();
    }
    expectsane(t);
  }
}

TEST(HostProgram, ASignalTheProgramHandlesStaysItsOwn) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "usr1",
          {"uses crt, ZOK73, baseunix;", "var got: boolean; c: char;",
           "procedure onusr1(sig: longint); cdecl; begin got := true end;", "begin",
           "  fpsignal(SIGUSR1, @onusr1);", "  ClrScr; writeat(1, 1, 'waiting', 7);",
           "  repeat Delay(20) until got;", "  writeat(2, 1, 'got it', 7);", "  c := ReadKey;", "end."});
  TmuxSession t(pascalrun::runoptions(dir, "usr1"));
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("waiting")) << t.screen();
  ASSERT_TRUE(t.signal(SIGUSR1));
  EXPECT_TRUE(t.waitfor("got it")) << t.screen();
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  expectsane(t);
}

// The notice on a small terminal speaks of the user's program, not the tool.
TEST(HostProgram, ASmallTerminalsNoticeNamesNoProduct) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "small", {"uses crt, ZOK73;", "var c: char;", "begin", "  writeat(1, 1, 'drawn', 7);",
                         "  c := ReadKey;", "end."});
  TmuxSession::Options o = pascalrun::runoptions(dir, "small");
  o.width = 60;
  o.height = 20;
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("This program needs a terminal of at least")) << t.screen();
  EXPECT_EQ(t.screen().find("Quorvane"), std::string::npos) << t.screen();
  t.resize(80, 25);
  ASSERT_TRUE(t.waitfor("drawn")) << t.screen();
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  expectsane(t);
}

// Ctrl+Z gives the shell the modes the user had before the program began
// (not Free Pascal crt's raw ones), and fg brings the program's screen back.
TEST(HostProgram, CtrlZGivesTheShellItsModesAndForegroundRedraws) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "suspend",
          {"uses crt, ZOK73;", "var c: char;", "begin", "  ClrScr;",
           "  openwin(5, 20, 8, 30, attr(15, 1), attr(14, 1), 2, attr(8, 0), 2, 0);",
           "  titlewin(2, attr(15, 4), 'Suspended');", "  c := ReadKey;", "  writewin(2, 2, 'key ' + c);",
           "  c := ReadKey;", "end."});
  TmuxSession t(pascalrun::runoptions(dir, "suspend"));
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("Suspended")) << t.screen();
  std::string before = t.screen();
  ASSERT_NO_FATAL_FAILURE(expectsuspended(t));
  EXPECT_EQ(t.query("#{cursor_flag}"), "1");
  t.resume();
  ASSERT_TRUE(t.waitfor("Suspended")) << t.screen();
  EXPECT_EQ(pascalrun::text(pascalrun::settled(t)), pascalrun::text(journeys::parsegrid(t.screenansi())));
  EXPECT_EQ(t.screen(), before);  // all of it redrawn
  EXPECT_EQ(t.query("#{alternate_on}"), "1");
  t.keys("x");  // the program's modes are back: a key arrives at once
  ASSERT_TRUE(t.waitfor("key x")) << t.screen();
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  expectsane(t);
}

// What the calls between two waits change goes out as one frame; a
// program computing after its calls still sees them at once, and a Ctrl+Z
// in the middle of that gives the shell its modes and fg the screen back.
TEST(HostProgram, CallsBetweenWaitsMakeOneFrameAndComputingShowsItsScreen) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "frames",
          {"uses crt, ZOK73, baseunix;", "var c: char; t: tms; start: int64;",
           "procedure compute(ticks: longint);",
           "begin fptimes(t); start := t.tms_utime + t.tms_stime;",
           "  repeat fptimes(t) until t.tms_utime + t.tms_stime - start >= ticks end;",
           "begin", "  ClrScr;", "  openwin(5, 20, 8, 30, attr(15, 1), attr(14, 1), 2, attr(8, 0), 2, 0);",
           "  titlewin(2, attr(15, 4), 'Frames');", "  writewin(1, 1, 'one');", "  writewin(2, 1, 'two');",
           "  writewin(3, 1, 'three');", "  fillbox(20, 1, 2, 10, '#', attr(14, 2));", "  writeat(1, 1, 'top', 7);",
           "  CursorOff;", "  c := ReadKey;", "  writeat(2, 1, 'computing', 7);",
           "  compute(300);", "  writeat(3, 1, 'done', 7);", "  c := ReadKey;", "end."});
  // compute(300): 3 s of processor time, in the 100 ticks a second of times().
  TmuxSession::Options o = pascalrun::runoptions(dir, "frames");
  o.env = {"LD_PRELOAD=" + buildtree() + "/tests/libwritelog.so", "WRITELOG=writes.log"};
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("three")) << t.screen();
  pascalrun::settled(t);
  std::string log = journeys::readfile(t.dir() + "/writes.log");
  // The terminal's set-up, then the whole first screen in one write.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  t.keys("x");
  ASSERT_TRUE(t.waitfor("computing", 1.5)) << t.screen();
  std::string computing = t.screen();
  EXPECT_EQ(computing.find("done"), std::string::npos) << "shown only after the computing";
  ASSERT_NO_FATAL_FAILURE(expectsuspended(t));
  t.resume();
  ASSERT_TRUE(t.waitfor("Frames", 1.5)) << t.screen();
  pascalrun::settled(t, 1);
  if (t.screen().find("done") == std::string::npos) {
    EXPECT_EQ(t.screen(), computing);  // redrawn while still computing
  }
  ASSERT_TRUE(t.waitfor("done")) << t.screen();
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  expectsane(t);
}

// Free Pascal's crt would ask the terminal where the cursor is and wait up
// to a second for the answer, taking a typed key as it. On a terminal that
// never answers, the program still draws at once and a key typed at its
// start is its first key.
TEST(HostProgram, StartsAtOnceOnATerminalThatNeverAnswers) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "quick", {"uses crt, ZOK73;", "var c: char;", "begin", "  writeat(1, 1, 'drawn', 7);",
                         "  c := ReadKey;", "  writeat(2, 1, 'key ' + c, 7);", "  c := ReadKey;", "end."});
  struct winsize ws {};
  ws.ws_row = 25;
  ws.ws_col = 80;
  int fd = -1;
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = forkpty(&fd, nullptr, nullptr, &ws);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    std::string prog = (dir.path / "quick").string();
    execl(prog.c_str(), prog.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_EQ(write(fd, "x", 1), 1);  // typed the moment it starts
  std::string out;
  // From the program's first escape sequence (crt's query, or the
  // library's set-up) to its screen: the start's own cost, not the load's.
  double first = -1, drawn = -1, acted = -1;
  while (acted < 0 && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5)) {
    struct pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, std::size_t(n));
    double at = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (first < 0 && out.find('\x1b') != std::string::npos) first = at;
    if (drawn < 0 && out.find("drawn") != std::string::npos) drawn = at;
    if (out.find("key x") != std::string::npos) acted = at;
  }
  ASSERT_EQ(write(fd, "q", 1), 1);
  int status = -1;
  for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(20000);
  if (waitpid(pid, &status, WNOHANG) == 0) kill(pid, SIGKILL), waitpid(pid, &status, 0);
  close(fd);
  EXPECT_EQ(out.find("\x1b[6n"), std::string::npos) << "the terminal was asked where the cursor is";
  ASSERT_GE(drawn, 0) << out;
  EXPECT_LT(drawn - first, 0.5) << "a wait for an answer: started " << first << " s, drawn " << drawn << " s";
  EXPECT_GE(acted, 0) << "the first key was taken for an answer: " << out;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The program's own handlers for the signals the library takes while it
// has the terminal are the program's again once the library gives it back;
// the program compares every disposition before its first call and after.
TEST(HostProgram, EveryDispositionComesBackWhenTheLibraryGivesTheTerminalBack) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "dispo",
          {"uses crt, ZOK73, baseunix;",
           "procedure zok_done; cdecl; external name 'zok_done';",
           "procedure own(sig: longint); cdecl; begin end;",
           "var before, after: array[1..64] of sigactionrec; s, bad: longint; f: text; own1: sigactionrec;",
           "procedure take(var a: array of sigactionrec);",
           "var i: longint; begin for i := 1 to 64 do fpsigaction(i, nil, @a[i - 1]) end;",
           "begin",
           "  fillchar(own1, sizeof(own1), 0); own1.sa_handler := sigactionhandler(@own);",
           "  fpsigaction(SIGWINCH, @own1, nil); fpsigaction(SIGTSTP, @own1, nil);",
           "  fpsigaction(SIGCONT, @own1, nil); fpsigaction(SIGUSR2, @own1, nil);",
           "  fpsignal(SIGHUP, signalhandler(SIG_IGN));",
           "  take(before);",
           "  writeat(1, 1, 'drawn', 7); Delay(50);",
           "  zok_done;",
           "  take(after);",
           "  assign(f, 'dispo.txt'); rewrite(f); bad := 0;",
           "  for s := 1 to 64 do",
           "    if (s <> 32) and (s <> 33) and (",  // the C library's own, for its threads
           "       (ptruint(before[s].sa_handler) <> ptruint(after[s].sa_handler)) or",
           "       ((before[s].sa_flags xor after[s].sa_flags) and $7bffffff <> 0)) then begin",
           "      writeln(f, 'signal ', s, ' changed'); inc(bad) end;",
           "  writeln(f, 'changed ', bad);",
           "  close(f);",
           "end."});
  TmuxSession t(pascalrun::runoptions(dir, "dispo"));
  ASSERT_TRUE(t.start());
  EXPECT_EQ(t.waitexit(), 0) << t.stderrtext();
  EXPECT_EQ(journeys::readfile(t.dir() + "/dispo.txt"), "changed 0\n");
  expectsane(t);
}

// A stack overflow leaves nothing for the program's own fault handler to
// run on; the library's, on a stack of its own, restores the terminal.
TEST(HostProgram, AStackOverflowRestoresTheTerminal) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "deep",
          {"uses crt, ZOK73;", "var c: char;",
           "function deeper(n: longint): longint;",
           "var pad: array[1..64] of longint;",
           "begin pad[1] := n; if n >= 0 then deeper := deeper(n + 1) + pad[1] else deeper := 0 end;",
           "begin", "  openwin(5, 20, 8, 30, attr(15, 1), attr(14, 1), 2, attr(8, 0), 2, 0);",
           "  titlewin(2, attr(15, 4), 'Deep');", "  c := ReadKey;", "  writeln(deeper(0));", "end."});
  TmuxSession t(pascalrun::runoptions(dir, "deep"));
  ASSERT_TRUE(t.start());
  ASSERT_TRUE(t.waitfor("Deep")) << t.screen();
  t.keys("Space");
  EXPECT_EQ(t.waitexit(), 128 + SIGSEGV) << t.screen() << t.stderrtext();
  expectsane(t);
}

TEST(HostProgram, NoTerminalIsReportedAndNothingIsDrawn) {
  NEED_PASCAL();
  ScratchDir dir;
  program(dir, "noterm", {"uses crt, ZOK73;", "begin", "  writeat(1, 1, 'x', 7);", "end."});
  int st = -1;
  runshell("cd " + shellquote(dir.path.string()) + " && ./noterm </dev/null >out.txt 2>&1", &st);
  EXPECT_EQ(st, 1);
  std::string out = journeys::readfile((dir.path / "out.txt").string());
  EXPECT_NE(out.find("standard input and output must be a terminal"), std::string::npos) << out;
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
}

}  // namespace
