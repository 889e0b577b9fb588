// Preloaded into a program under test (LD_PRELOAD): every write() to
// standard output's terminal (through any descriptor of it) is noted, its
// size on a line of the file $WRITELOG, so a test can tell how many writes
// a screen took.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// `fd` is the terminal standard output is.
bool sameterminal(int fd) {
  struct stat a {}, b {};
  return fstat(fd, &a) == 0 && S_ISCHR(a.st_mode) && fstat(STDOUT_FILENO, &b) == 0 && S_ISCHR(b.st_mode) &&
         a.st_rdev == b.st_rdev;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  static int log = -2;
  ssize_t r = real(fd, buf, n);
  if ((fd == STDOUT_FILENO || sameterminal(fd)) && r > 0) {
    if (log == -2) {
      const char* path = std::getenv("WRITELOG");
      log = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (log >= 0) {
      char line[32];
      int len = std::snprintf(line, sizeof line, "%zd\n", r);
      if (len > 0) real(log, line, size_t(len));
    }
  }
  return r;
}
