/*
 * Replaces a file's contents in one step through a temporary file in the same folder. writewhole
 * first settles the real target and its permissions, then writes, syncs and renames; a failure
 * along that path removes the temporary file and reports the first error met.
 */
#include "shell/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool failed(const std::string& path, int err, std::string& error) {
  error = "cannot write " + path + ": " + std::strerror(err);
  return false;
}

bool writeall(int fd, const std::string& bytes) {
  std::size_t done = 0;
  // write may take fewer bytes than asked, so the loop goes on from done, and an interrupted call
  // is repeated. A zero result sets no errno, so EIO is put there for the message.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += std::size_t(n);
  }
  return true;
}

}  // namespace

bool writewhole(const std::string& path, const std::string& bytes, std::string& error) {
  std::string target = path;
  struct stat st {};
  bool exists = ::lstat(path.c_str(), &st) == 0;
  // A rename onto a link would replace the link itself, so the name is resolved first. A link
  // whose target is missing fails in realpath.
  if (exists && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return failed(path, errno, error);
    target = real;
    std::free(real);
    exists = ::stat(target.c_str(), &st) == 0;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    error = "cannot write " + path + ": " + (S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
    return false;
  }
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    // umask gives the mask only in exchange for a new one, so it is 0 for a moment in the whole
    // process. A mask of 022 turns 0666 into 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string base = target.substr(slash == std::string::npos ? 0 : slash + 1);
  std::string tmp = (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + "." + base + ".XXXXXX";
  std::vector<char> name(tmp.begin(), tmp.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return failed(path, errno, error);
  tmp = name.data();
  // mkostemp creates the file with mode 0600, hence the fchmod. errno is saved right after,
  // because close and unlink may overwrite it.
  bool ok = writeall(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return failed(path, err, error);
  }
  // The rename itself reaches the disk with the folder.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place, so a folder that cannot be opened or synced does not count
  // as a failure.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}
