#include "support/testlocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

// Built locales are kept here for the next run (localedef takes a second).
std::filesystem::path cacheroot() {
  const char* tmp = std::getenv("TMPDIR");
  return std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
         ("quorvane-locales-" + std::to_string(getuid()));
}

}  // namespace

TestLocale::TestLocale(int category, const std::string& name, const std::string& source,
                       const std::string& charmap)
    : category_(category) {
  const char* now = std::setlocale(category, nullptr);
  was_ = now ? now : "C";
  ok_ = std::setlocale(category, name.c_str()) != nullptr;
  if (ok_) return;
  std::error_code ec;
  std::filesystem::path root = cacheroot();
  if (!std::filesystem::exists(root / name)) {
    // Built aside and moved in whole, so that a test running at the same
    // time never sees half a locale. (A name looked up in vain is not
    // looked up again, so the first lookup must find it.)
    std::filesystem::create_directories(root, ec);
    std::string tmpl = (root / "build-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return;
    std::filesystem::path built = std::filesystem::path(tmpl) / name;
    std::string cmd = "localedef -i " + source + " -f " + charmap + " " + built.string() +
                      " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0) std::filesystem::rename(built, root / name, ec);
    std::filesystem::remove_all(tmpl, ec);
  }
  setenv("LOCPATH", root.c_str(), 1);
  locpath_ = true;
  ok_ = std::setlocale(category, name.c_str()) != nullptr;
}

TestLocale::~TestLocale() {
  std::setlocale(category_, was_.c_str());
  if (locpath_) unsetenv("LOCPATH");
}
