// An LD_PRELOAD library that makes allocations fail, for running the real
// program short of memory. Allocation calls (malloc, calloc, realloc and
// the aligned ones, which C++'s new reaches too) are counted from load:
//   QUORVANE_ALLOCFAIL_AT=n     the n-th call fails (returns null, ENOMEM)
//   QUORVANE_ALLOCFAIL_ALL=1    ... and every call after it
//   QUORVANE_ALLOCFAIL_COUNT=f  the number of calls is written to file f
//                               when the process ends normally
//   QUORVANE_ALLOCFAIL_TRACE=f  the failing call's stack is written to
//                               file f, to find where it was
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {

unsigned long calls = 0;
unsigned long failat = 0;  // 0: never
bool failall = false;
const char* countfile = nullptr;
const char* tracefile = nullptr;

unsigned long number(const char* s) {
  unsigned long v = 0;
  for (; s && *s >= '0' && *s <= '9'; ++s) v = v * 10 + unsigned(*s - '0');
  return v;
}

__attribute__((constructor)) void arm() {
  failat = number(std::getenv("QUORVANE_ALLOCFAIL_AT"));
  const char* all = std::getenv("QUORVANE_ALLOCFAIL_ALL");
  failall = all && *all == '1';
  countfile = std::getenv("QUORVANE_ALLOCFAIL_COUNT");
  tracefile = std::getenv("QUORVANE_ALLOCFAIL_TRACE");
  if (tracefile && *tracefile) {
    void* frames[2];
    backtrace(frames, 2);  // loads what backtrace needs while memory is there
  }
  calls = 0;
}

__attribute__((destructor)) void report() {
  if (!countfile || !*countfile) return;
  char buf[32];
  int n = 0;
  char digits[32];
  unsigned long v = calls;
  do digits[n++] = char('0' + v % 10); while ((v /= 10) && n < 30);
  for (int i = 0; i < n; ++i) buf[i] = digits[n - 1 - i];
  buf[n++] = '\n';
  int fd = open(countfile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (write(fd, buf, std::size_t(n)) < 0) {}
  close(fd);
}

// This call is one that fails.
bool failnow() {
  ++calls;
  if (failat == 0) return false;
  if (calls == failat || (failall && calls > failat)) {
    if (tracefile && *tracefile && calls == failat) {
      void* frames[32];
      int fd = open(tracefile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd >= 0) {
        backtrace_symbols_fd(frames, backtrace(frames, 32), fd);
        close(fd);
      }
    }
    errno = ENOMEM;
    return true;
  }
  return false;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* malloc(std::size_t n) {
  return failnow() ? nullptr : __libc_malloc(n);
}
__attribute__((visibility("default"))) void* calloc(std::size_t n, std::size_t size) {
  return failnow() ? nullptr : __libc_calloc(n, size);
}
__attribute__((visibility("default"))) void* realloc(void* p, std::size_t n) {
  if (p && n == 0) return __libc_realloc(p, n);  // a free, not an allocation
  return failnow() ? nullptr : __libc_realloc(p, n);
}
__attribute__((visibility("default"))) int posix_memalign(void** out, std::size_t align, std::size_t n) {
  if (failnow()) return ENOMEM;
  void* p = __libc_memalign(align, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
__attribute__((visibility("default"))) void* aligned_alloc(std::size_t align, std::size_t n) {
  return failnow() ? nullptr : __libc_memalign(align, n);
}
__attribute__((visibility("default"))) void* memalign(std::size_t align, std::size_t n) {
  return failnow() ? nullptr : __libc_memalign(align, n);
}

}  // extern "C"
