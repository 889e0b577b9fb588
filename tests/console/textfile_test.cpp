// Text files: appending, creating, and the error report on failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fresh.h"
#include "console/textfile.h"

namespace fs = std::filesystem;

namespace {

struct Scratch : ::testing::Test {
  fs::path dir, old;
  void SetUp() override {
    old = fs::current_path();
    dir = fs::temp_directory_path() / ("qtext-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(old);
    fs::remove_all(dir);
  }
  static std::string slurp(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Run `fn`, expecting the program to end with `code`.
  template <typename F>
  static int haltcode(F&& fn) {
    try {
      fn();
    } catch (const Halted& h) {
      return h.code;
    }
    return -1;
  }
};

TEST_F(Scratch, AppendToAMissingFileSetsIOResult) {
  Fresh f;
  TextFile t;
  Assign(t, "none.txt");
  Append(t);
  EXPECT_EQ(IOResult(), 2);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_FALSE(fs::exists("none.txt"));
  // The folder is missing too: path not found, still quietly.
  Assign(t, "nodir/none.txt");
  Append(t);
  EXPECT_EQ(IOResult(), 3);
  EXPECT_TRUE(f.hb.errors.empty());
}

TEST_F(Scratch, AMissingFileInAnExistingFolderIsNotFound) {
  fs::create_directory("adir");
  Fresh f;
  TextFile t;
  Assign(t, "adir/none.txt");
  Append(t);
  EXPECT_EQ(IOResult(), 2);
}

TEST_F(Scratch, LinesEndInCarriageReturnLineFeedAfterEarlierContents) {
  Fresh f;
  { std::ofstream("out.txt") << "old\r\n"; }
  TextFile t;
  Assign(t, "out.txt");
  Append(t);
  ASSERT_EQ(IOResult(), 0);
  WriteLn(t, "one");
  WriteLn(t, "");
  Close(t);
  EXPECT_EQ(slurp("out.txt"), "old\r\none\r\n\r\n");
  Rewrite(t);
  WriteLn(t, "fresh");
  Close(t);
  EXPECT_EQ(slurp("out.txt"), "fresh\r\n");
}

TEST_F(Scratch, FailuresEndTheProgramWithTheirNumber) {
  fs::create_directory("adir");
  struct Case { const char* name; bool append; int code; } cases[] = {
      {"adir", true, 5},             // a directory in the file's place
      {"adir", false, 5},
      {"nodir/x.txt", false, 3},     // a missing folder: path not found, as DOS says
      {"adir/no/x.txt", false, 3},
      {"out.txt/x", false, 3},       // a file where a folder should be
  };
  { std::ofstream("out.txt") << "keep"; }
  for (auto c : cases) {
    Fresh f;
    TextFile t;
    Assign(t, c.name);
    int code = haltcode([&] { c.append ? Append(t) : Rewrite(t); });
    EXPECT_EQ(code, c.code) << c.name;
    ASSERT_EQ(f.hb.errors.size(), 1u);
    EXPECT_NE(f.hb.errors[0].find(c.name), std::string::npos) << f.hb.errors[0];
    EXPECT_EQ(f.hb.restores, 1);
  }
  EXPECT_EQ(slurp("out.txt"), "keep");
}

TEST_F(Scratch, AFullDiskIsAWriteError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Fresh f;
  fs::create_symlink("/dev/full", "full.txt");
  TextFile t;
  Assign(t, "full.txt");
  Append(t);
  ASSERT_EQ(IOResult(), 0);
  WriteLn(t, "lost");
  EXPECT_EQ(haltcode([&] { Close(t); }), 101);
  EXPECT_EQ(f.hb.errors[0], "Runtime error 101: Disk write error (full.txt)");
}

// Two writers append to one file, as two instances of the program saving
// into one windows.txt; writer A's block fails part way (a file size
// limit), before or after B's block went in, or after A's first piece.
// What B was told was saved is always there, whole.
TEST_F(Scratch, AFailedAppendNeverTakesBackAnotherWritersBlock) {
  const std::string earlier = "earlier\r\n";
  const std::string bblock = "B's block\r\n";
  enum When { kBFirst, kBAfter, kBBetweenAsPieces };
  struct Case { const char* what; When when; std::string left; } cases[] = {
      {"B saved while A was open", kBFirst, earlier + bblock},
      {"B saved after A failed", kBAfter, earlier + bblock},
      // A's first piece went in before B's block: A's bytes are no longer
      // one run at the end, so nothing is cut and B's block stays.
      {"B saved between A's pieces", kBBetweenAsPieces, ""},
  };
  for (const Case& c : cases) {
    { std::ofstream("shared.txt", std::ios::binary) << earlier; }
    pid_t pid = fork();
    if (pid == 0) {
      Fresh f;
      signal(SIGXFSZ, SIG_IGN);
      TextFile a, b;
      Assign(a, "shared.txt");
      Append(a);
      Assign(b, "shared.txt");
      Append(b);
      std::string line(200, 'a');
      std::size_t lines = c.when == kBBetweenAsPieces ? kBlockWrite / 200 + 10 : 50;
      for (std::size_t i = 0; i < lines; ++i) WriteLn(a, line);  // the big case has written a piece
      auto saveb = [&] {
        WriteLn(b, "B's block");
        Close(b);
      };
      if (c.when != kBAfter) saveb();
      struct stat st {};
      stat("shared.txt", &st);
      rlimit lim{rlim_t(st.st_size + 300), RLIM_INFINITY};
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(97);
      int code = haltcode([&] { Close(a); });
      if (c.when == kBAfter) {
        lim.rlim_cur = RLIM_INFINITY;
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(97);
        saveb();
      }
      _exit(code);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st)) << c.what;
    EXPECT_EQ(WEXITSTATUS(st), 101) << c.what;
    std::string got = slurp("shared.txt");
    if (!c.left.empty()) {
      EXPECT_EQ(got, c.left) << c.what;
    } else {
      EXPECT_EQ(got.substr(0, earlier.size()), earlier) << c.what;
      EXPECT_NE(got.find(bblock), std::string::npos) << c.what << ": B's block is gone";
    }
  }
}

// Each block goes in as one write, so two writers' blocks never mix.
TEST_F(Scratch, TwoWritersBlocksStayWhole) {
  Fresh f;
  TextFile a, b;
  Assign(a, "shared.txt");
  Rewrite(a);
  Close(a);
  Append(a);
  Assign(b, "shared.txt");
  Append(b);
  for (int i = 0; i < 3000; ++i) {
    WriteLn(a, "a" + std::to_string(i));
    WriteLn(b, "b" + std::to_string(i));
  }
  Close(b);
  Close(a);
  std::string got = slurp("shared.txt");
  std::size_t firsta = got.find('a');
  ASSERT_NE(firsta, std::string::npos);
  EXPECT_EQ(got.find('b', firsta), std::string::npos) << "B's lines among A's";
  EXPECT_EQ(got.substr(0, 4), "b0\r\n");
}

TEST_F(Scratch, AFifoInTheFilesPlaceIsRefusedNotWaitedOn) {
  Fresh f;
  ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
  TextFile t;
  Assign(t, "pipe.txt");
  EXPECT_EQ(haltcode([&] { Append(t); }), 5);
}

TEST_F(Scratch, ControlCodesInANameNeverReachTheTerminal) {
  Fresh f;
  TextFile t;
  Assign(t, "no\x1b[2Jdir/x");
  haltcode([&] { Rewrite(t); });
  ASSERT_EQ(f.hb.errors.size(), 1u);
  EXPECT_EQ(f.hb.errors[0].find('\x1b'), std::string::npos);
}

// A's block goes in part way (the file size limit lets 50 of its 92 bytes
// through, the next write fails) and B, another process, appends at the
// worst moment: right after A's partial write, or between A's look at the
// file's end and its cut. Under the lock B waits until A has taken its
// half back: the file is the old one plus B's whole block, and B's save
// succeeds.
int gofd = -1, readyfd = -1;
AppendStep letbin;

void letbappend(AppendStep s) {
  if (s != letbin) return;
  char c = 'g';
  if (write(gofd, &c, 1) != 1 || read(readyfd, &c, 1) != 1) _exit(98);
  usleep(200000);  // B is at its lock, or would be appending now
}

TEST_F(Scratch, ATornAppendTakesItsHalfBackBeforeAnotherWriterAppends) {
  const std::string earlier = "earlier\r\n";
  const std::string bblock = "B's block\r\n";
  const std::string aline(90, 'a');  // 92 bytes with the line end
  for (AppendStep when : {AppendStep::kPartWritten, AppendStep::kBeforeCut}) {
    SCOPED_TRACE(when == AppendStep::kPartWritten ? "B after A's partial write" : "B between A's check and cut");
    { std::ofstream("shared.txt", std::ios::binary) << earlier; }
    int go[2], ready[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ready), 0);
    pid_t b = fork();
    if (b == 0) {
      char c;
      if (read(go[0], &c, 1) != 1) _exit(98);
      Fresh f;
      TextFile t;
      Assign(t, "shared.txt");
      Append(t);
      WriteLn(t, "B's block");
      c = 'r';
      if (write(ready[1], &c, 1) != 1) _exit(98);
      _exit(haltcode([&] { Close(t); }) == -1 ? 0 : 1);
    }
    pid_t a = fork();
    if (a == 0) {
      Fresh f;
      signal(SIGXFSZ, SIG_IGN);
      gofd = go[1], readyfd = ready[0], letbin = when;
      appendstep = letbappend;
      TextFile t;
      Assign(t, "shared.txt");
      Append(t);
      WriteLn(t, aline);
      rlimit lim{rlim_t(earlier.size() + 50), RLIM_INFINITY};
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(97);
      _exit(haltcode([&] { Close(t); }));
    }
    int sa = 0, sb = 0;
    waitpid(a, &sa, 0);
    waitpid(b, &sb, 0);
    for (int fd : {go[0], go[1], ready[0], ready[1]}) close(fd);
    ASSERT_TRUE(WIFEXITED(sa) && WIFEXITED(sb));
    EXPECT_EQ(WEXITSTATUS(sa), 101) << "A's save fails with a write error";
    EXPECT_EQ(WEXITSTATUS(sb), 0) << "B's save succeeds";
    EXPECT_EQ(slurp("shared.txt"), earlier + bblock);
  }
}

// A missing file is created for the append, never emptied: an instance
// that finds it missing cannot erase a block another has just written.
TEST_F(Scratch, AppendNewCreatesAMissingFileAndKeepsAnExistingOne) {
  Fresh f;
  TextFile t;
  Assign(t, "new.txt");
  AppendNew(t);
  WriteLn(t, "one");
  Close(t);
  AppendNew(t);
  WriteLn(t, "two");
  Close(t);
  EXPECT_EQ(slurp("new.txt"), "one\r\ntwo\r\n");
}

}  // namespace
