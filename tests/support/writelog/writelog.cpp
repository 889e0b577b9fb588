// Preloaded into a program under test (LD_PRELOAD): every write() to
// standard output is noted, its size on a line of the file $WRITELOG, so a
// test can tell how many writes a screen took.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  static int log = -2;
  ssize_t r = real(fd, buf, n);
  if (fd == STDOUT_FILENO && r > 0) {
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
