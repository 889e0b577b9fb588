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

// The options that compile a program against the unit: fpc @zokcfg() prog.pas;
// $QUORVANE_ZOKCFG names others (the package test's, for the unit and the
// library unpacked from the Debian packages).
inline std::string zokcfg() {
  const char* c = std::getenv("QUORVANE_ZOKCFG");
  return c && *c ? std::string(c) : buildtree() + "/pascal/zok.cfg";
}
