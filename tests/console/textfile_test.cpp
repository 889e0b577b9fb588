// Text files: appending, creating, and the error report on failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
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

}  // namespace
