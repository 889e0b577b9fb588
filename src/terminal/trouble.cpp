/*
 * Holds one failure text until taketrouble hands it over and empties it; notetrouble reads errno
 * itself, so call it before anything else changes errno.
 */
#include "terminal/trouble.h"

#include <cerrno>
#include <cstring>

namespace {

std::string first;

}  // namespace

void notetrouble(const char* call) {
  if (errno == EIO || !first.empty()) return;
  first = std::string("the terminal could not be set as needed (") + call + ": " + std::strerror(errno) + ")";
}

bool checked(int result, const char* call) {
  if (result >= 0) return true;
  notetrouble(call);
  return false;
}

std::string taketrouble() {
  std::string t;
  t.swap(first);
  return t;
}
