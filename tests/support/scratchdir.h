// A temporary directory that a test works in: entered on construction,
// left and removed on destruction.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

struct ScratchDir {
  std::filesystem::path path, back;
  ScratchDir() : back(std::filesystem::current_path()) {
    char tmpl[] = "/tmp/quorvane-test-XXXXXX";
    path = mkdtemp(tmpl);
    chmod(path.c_str(), 0755);  // reachable by an unprivileged child too
    std::filesystem::current_path(path);
  }
  ~ScratchDir() {
    std::filesystem::current_path(back);
    std::error_code ec;
    chmod(path.c_str(), 0755);
    // Read-only leftovers must become writable before they can go.
    for (auto& e : std::filesystem::recursive_directory_iterator(path, ec))
      if (!e.is_symlink()) chmod(e.path().c_str(), 0755);
    std::filesystem::remove_all(path, ec);
  }
};

inline std::string readfile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
inline void writefile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}
