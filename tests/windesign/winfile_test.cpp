// Failures of "windows.txt": each ends the program through the runtime
// error report with its DOS number, and what the file held stays intact.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "windesign/windesign.h"
#include "support/scratchdir.h"
#include "wdfixture.h"

namespace {

constexpr int kCannotDrop = 77;  // the child could not become an ordinary user

struct WinFile : WinDesignTest {
  ScratchDir dir;
  WinFile() {
    geometry(5, 10, 10, 40);
    wp().settitle(2, "Main");
  }

  struct Outcome {
    int status = -1;        // exit status of the run
    std::string report;     // runtime error lines, one per line
    int restores = 0;       // times the terminal was put back
  };

  // Save in Basic and catch the end of the program.
  Outcome save() {
    Outcome o;
    f.keys("Enter Idle Space");
    try {
      savewin();
      o.status = 0;
    } catch (const Halted& h) {
      o.status = h.code;
    }
    for (const std::string& e : f.hb.errors) o.report += e + "\n";
    o.restores = f.hb.restores;
    return o;
  }

  // The same in a child process that first runs `prepare`, for limits and
  // user ids that the test process must not take on itself.
  Outcome saveinchild(const std::function<bool()>& prepare) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      if (!prepare()) _exit(kCannotDrop);
      Outcome o = save();
      std::string msg = std::to_string(o.restores) + "\n" + o.report;
      if (write(fds[1], msg.data(), msg.size()) < 0) _exit(98);
      _exit(o.status);
    }
    close(fds[1]);
    std::string got;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, std::size_t(n));
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    Outcome o;
    o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::size_t nl = got.find('\n');
    if (nl != std::string::npos) {
      o.restores = std::stoi(got.substr(0, nl));
      o.report = got.substr(nl + 1);
    }
    return o;
  }
};

// Become nobody, for whom permissions count; false when that cannot be done.
bool dropprivileges() {
  if (geteuid() != 0) return true;
  if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) return false;
  return geteuid() == 65534;
}

const std::string kDenied = "Runtime error 5: File access denied (windows.txt)\n";
const std::string kWriteError = "Runtime error 101: Disk write error (windows.txt)\n";

TEST_F(WinFile, DirectoryInTheFilesPlace) {
  std::filesystem::create_directory("windows.txt");
  writefile("windows.txt/inside", "x");
  Outcome o = save();
  EXPECT_EQ(o.status, 5);
  EXPECT_EQ(o.report, kDenied);
  EXPECT_GE(o.restores, 1);
  EXPECT_TRUE(std::filesystem::is_directory("windows.txt"));
  EXPECT_EQ(readfile("windows.txt/inside"), "x");
}

TEST_F(WinFile, FullDisk) {
  std::filesystem::create_symlink("/dev/full", "windows.txt");
  Outcome o = save();
  EXPECT_EQ(o.status, 101);
  EXPECT_EQ(o.report, kWriteError);
  EXPECT_GE(o.restores, 1);
  EXPECT_TRUE(std::filesystem::is_symlink("windows.txt"));
  // The failure comes before the result window claims success.
  const Frame* claimed = lastframe(19, 24, " CODE APPENDED TO WINDOWS.TXT FILE ");
  EXPECT_EQ(claimed, nullptr);
}

TEST_F(WinFile, DiskFullHalfwayKeepsEarlierContents) {
  const std::string earlier = "CALL Openwin(1,3,3,3,FNAttr(0,0),FNAttr(0,0),0,FNAttr(0,0),0,0)\r\n";
  writefile("windows.txt", earlier);
  Outcome o = saveinchild([&] {
    // Room for a few more bytes only: the block is cut off part way.
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{rlim_t(earlier.size() + 20), rlim_t(earlier.size() + 20)};
    return setrlimit(RLIMIT_FSIZE, &lim) == 0;
  });
  EXPECT_EQ(o.status, 101);
  EXPECT_EQ(o.report, kWriteError);
  EXPECT_GE(o.restores, 1);
  EXPECT_EQ(readfile("windows.txt"), earlier);
}

TEST_F(WinFile, ReadOnlyDirectory) {
  chmod(".", 0555);
  Outcome o = saveinchild(dropprivileges);
  chmod(".", 0755);
  if (o.status == kCannotDrop) GTEST_SKIP() << "cannot become an unprivileged user here";
  EXPECT_EQ(o.status, 5);
  EXPECT_EQ(o.report, kDenied);
  EXPECT_GE(o.restores, 1);
  EXPECT_FALSE(std::filesystem::exists("windows.txt"));
}

TEST_F(WinFile, ReadOnlyFileKeepsItsContents) {
  writefile("windows.txt", "earlier\r\n");
  chmod("windows.txt", 0444);
  Outcome o = saveinchild(dropprivileges);
  if (o.status == kCannotDrop) GTEST_SKIP() << "cannot become an unprivileged user here";
  EXPECT_EQ(o.status, 5);
  EXPECT_EQ(o.report, kDenied);
  EXPECT_EQ(readfile("windows.txt"), "earlier\r\n");
}

// The same unprivileged child succeeds where it may write: the failures
// above come from the permissions and nothing else.
TEST_F(WinFile, MissingFileInAWritableDirectoryIsCreated) {
  chmod(".", 0777);
  Outcome o = saveinchild(dropprivileges);
  if (o.status == kCannotDrop) GTEST_SKIP() << "cannot become an unprivileged user here";
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.report, "");
  EXPECT_EQ(readfile("windows.txt").substr(0, 13), "CALL Openwin(");
}

}  // namespace
