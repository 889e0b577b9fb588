// Shows one saved frame on the real terminal through the terminal backend,
// until a key is typed: the picture of a screen drawn in the headless
// machine, as the tool itself would show it, for a test to read back from
// the terminal and compare with another program's screen.
//
//   showframe FILE   (FILE: the 4000 bytes of a frame's cells)
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "terminal/cursesbackend.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: showframe FILE\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Frame f;
  if (bytes.size() != f.cells.size()) {
    std::fputs("showframe: a frame is 4000 bytes\n", stderr);
    return 2;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) f.cells[i] = static_cast<byte>(bytes[i]);
  std::string error;
  std::unique_ptr<CursesBackend> term = CursesBackend::open(error);
  if (!term) {
    std::fprintf(stderr, "showframe: %s\n", error.c_str());
    return 1;
  }
  f.mono = term->mono();
  term->present(f);
  std::vector<Key> keys;
  while (keys.empty()) term->wait(-1, keys);
  term->restore();
  return 0;
}
