// Where the tests find what the build made beside the tool's binary
// ($QUORVANE_BIN): the library's Pascal unit with its fpc options in
// pascal/, the frame viewer in tests/.
#pragma once
#include <cstdlib>
#include <string>

inline std::string buildtree() {
  const char* b = std::getenv("QUORVANE_BIN");
  std::string s = b ? b : "";
  std::size_t slash = s.rfind('/');
  return slash == std::string::npos ? "." : s.substr(0, slash);
}

// The options that compile a program against the unit: fpc @zokcfg() prog.pas
inline std::string zokcfg() { return buildtree() + "/pascal/zok.cfg"; }
