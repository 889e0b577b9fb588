#include "console/textfile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/consolestate.h"
#include "console/localetext.h"
#include "console/runtime.h"

void (*appendstep)(AppendStep) = nullptr;

namespace {

void step(AppendStep s) {
  if (appendstep) appendstep(s);
}

// An appended block is written, and taken back if a write fails, under an
// advisory lock on the file: another instance saving into the same file
// waits, so its block can fall neither between our pieces nor between the
// take-back's look at the file's end and the cut. A lock not had within a
// second (a holder that never lets go, a file system without locks) is
// gone without: the take-back then cuts only while our bytes are still
// the file's end.
constexpr int kLockTries = 100;
constexpr useconds_t kLockPauseUs = 10000;

void lockblock(TextFile& f) {
  if (!f.appending || f.locked) return;
  for (int i = 0; i < kLockTries; ++i) {
    if (flock(f.fd, LOCK_EX | LOCK_NB) == 0) {
      f.locked = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    usleep(kLockPauseUs);
  }
}

// The folder part of a path exists (a name without one is in the current
// folder, which does).
bool folderexists(const std::string& osname) {
  std::size_t slash = osname.rfind('/');
  if (slash == std::string::npos) return true;
  struct stat st {};
  std::string folder = slash == 0 ? "/" : osname.substr(0, slash);
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// DOS error number for a failed open or write. A missing file is 2, "File
// not found", only when its folder is there; else, as DOS says, 3, "Path
// not found".
int doserror(int err, bool writing, const std::string& osname = "") {
  switch (err) {
    case ENOENT: return folderexists(osname) ? 2 : 3;
    case ENOTDIR: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EISDIR: case EROFS: case ETXTBSY: case ENXIO: return 5;
    case ENAMETOOLONG: return 3;
    default: return writing ? 101 : 5;
  }
}

// Take back what this file's writes put on the disk, when that is still
// the whole of the file's end: another writer may have appended after us
// (or between our pieces), and their bytes are never cut.
void takeback(TextFile& f) {
  struct stat st {};
  if (f.blockstart < 0 || !f.blockwhole || fstat(f.fd, &st) != 0 || st.st_size != f.blockend) return;
  step(AppendStep::kBeforeCut);
  if (ftruncate(f.fd, f.blockstart) != 0) { /* nothing more can be done */ }
}

[[noreturn]] void writefailed(TextFile& f, int err) {
  if (f.fd >= 0) {
    takeback(f);
    ::close(f.fd);
    f.fd = -1;
  }
  f.pending.clear();
  RunError(err == ENOSPC || err == EDQUOT || err == EIO || err == EFBIG ? 101 : doserror(err, true), f.name);
}

// Note where a write of n bytes went: on a descriptor opened for
// appending, the offset after it is the end of what it added.
void noteput(TextFile& f, ssize_t n) {
  off_t end = lseek(f.fd, 0, SEEK_CUR);
  if (end < 0) {
    f.blockwhole = false;  // not a file whose place we can tell
    return;
  }
  off_t start = end - off_t(n);
  if (f.blockstart < 0) f.blockstart = start;
  else if (start != f.blockend) f.blockwhole = false;
  f.blockend = end;
}

void flush(TextFile& f) {
  if (!f.pending.empty()) lockblock(f);
  std::size_t done = 0;
  while (done < f.pending.size()) {
    ssize_t n = ::write(f.fd, f.pending.data() + done, f.pending.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      writefailed(f, errno);
    }
    noteput(f, n);
    done += std::size_t(n);
    if (done < f.pending.size()) step(AppendStep::kPartWritten);
  }
  f.pending.clear();
}

void openfile(TextFile& f, int flags, bool quietmissing) {
  if (f.fd >= 0) { ::close(f.fd); f.fd = -1; }
  if (f.name.empty()) RunError(102, f.name);
  // Non-blocking, so a FIFO in the file's place cannot hang the program;
  // regular files go back to blocking writes below.
  // The name as the user typed it, in the user's encoding; the file's
  // contents stay code page 437.
  std::string osname = localefromcp437(f.name);
  int fd = ::open(osname.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    int err = errno;
    if (quietmissing && err == ENOENT) {
      con.ioresult = doserror(err, false, osname);
      return;
    }
    RunError(doserror(err, false, osname), f.name);
  }
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    RunError(5, f.name);
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  f.fd = fd;
  f.blockstart = f.blockend = -1;
  f.blockwhole = true;
  f.appending = (flags & O_APPEND) != 0;
  f.locked = false;  // a lock goes with the descriptor it was taken on
  f.pending.clear();
  con.ioresult = 0;
}

}  // namespace

void Assign(TextFile& f, const std::string& name) {
  if (f.fd >= 0) ::close(f.fd);
  f = TextFile{};
  f.name = name;
}

void Rewrite(TextFile& f) { openfile(f, O_WRONLY | O_CREAT | O_TRUNC, false); }

void Append(TextFile& f) { openfile(f, O_WRONLY | O_APPEND, true); }

void AppendNew(TextFile& f) { openfile(f, O_WRONLY | O_APPEND | O_CREAT, false); }

void WriteLn(TextFile& f, const std::string& line) {
  if (f.fd < 0) RunError(103, f.name);
  f.pending += line;
  f.pending += "\r\n";
  if (f.pending.size() >= kBlockWrite) flush(f);
}

void Close(TextFile& f) {
  if (f.fd < 0) RunError(103, f.name);
  flush(f);
  if (fsync(f.fd) != 0 && errno != EINVAL && errno != EROFS) writefailed(f, errno);
  if (::close(f.fd) != 0) {
    f.fd = -1;
    RunError(101, f.name);
  }
  f.fd = -1;
}

int IOResult() {
  int r = con.ioresult;
  con.ioresult = 0;
  return r;
}

namespace {

char upperletter(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

std::string foldcase(std::string s) {
  for (char& c : s) c = upperletter(c);
  return s;
}

bool statof(const std::string& cp437, struct stat& st) {
  return !cp437.empty() && ::stat(localefromcp437(cp437).c_str(), &st) == 0;
}

bool samefile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string caselessname(const std::string& name, const std::string& preferred) {
  struct stat st {};
  if (statof(name, st)) return name;
  const std::size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  const std::string want = foldcase(name.substr(folder.size()));
  DIR* d = ::opendir(folder.empty() ? "." : localefromcp437(folder).c_str());
  if (!d) return name;
  struct stat pref {};
  const bool havepref = statof(preferred, pref);
  std::string best;
  bool bestpref = false;
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = cp437fromlocale(e->d_name);
    if (foldcase(entry) != want || !statof(folder + entry, st) || !S_ISREG(st.st_mode)) continue;
    const bool ispref = havepref && samefile(st, pref);
    if (best.empty() || (ispref && !bestpref) || (ispref == bestpref && entry < best)) {
      best = entry;
      bestpref = ispref;
    }
  }
  ::closedir(d);
  return best.empty() ? name : folder + best;
}

bool twofiles(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return statof(a, sa) && statof(b, sb) && !samefile(sa, sb);
}
