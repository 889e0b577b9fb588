#include "terminal/termlocale.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

bool utf8ctype() {
  const char* cs = nl_langinfo(CODESET);
  return cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

bool useutf8locale(const std::vector<std::string>& candidates) {
  // Only the character type: numbers in generated code keep their points
  // whatever the user's numeric locale says.
  std::setlocale(LC_CTYPE, "");
  if (utf8ctype()) return true;
  const char* now = std::setlocale(LC_CTYPE, nullptr);
  std::string was = now ? now : "C";
  // A locale the user chose on purpose (Latin-1, say) is kept: then the
  // terminal is not UTF-8 and plain drawing is right.
  if (was != "C" && was != "POSIX") return false;
  for (const std::string& c : candidates) {
    if (std::setlocale(LC_CTYPE, c.c_str()) && utf8ctype()) return true;
  }
  std::setlocale(LC_CTYPE, was.c_str());
  return false;
}
