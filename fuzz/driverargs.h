// The command line the seeded random drivers share: --seed N, --seconds S,
// --runs R and, for a driver that replays them, input files.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct DriverArgs {
  unsigned long long seed = 0;
  bool seeded = false;  // --seed was given
  double seconds = 0;   // the driver's own default unless given
  long long runs = -1;  // none given: run for `seconds`
  std::vector<std::string> files;
};

// Reads argv into `a`; anything else (or a file where the driver takes
// none) prints `usage` after the program's name and gives false.
inline bool readdriverargs(int argc, char** argv, DriverArgs& a, bool takesfiles, const char* usage) {
  for (int i = 1; i < argc; ++i) {
    std::string w = argv[i];
    if (w == "--seed" && i + 1 < argc) {
      a.seed = std::strtoull(argv[++i], nullptr, 10);
      a.seeded = true;
    } else if (w == "--seconds" && i + 1 < argc) {
      a.seconds = std::atof(argv[++i]);
    } else if (w == "--runs" && i + 1 < argc) {
      a.runs = std::atoll(argv[++i]);
    } else if (takesfiles && !w.empty() && w[0] != '-') {
      a.files.push_back(w);
    } else {
      std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
      return false;
    }
  }
  return true;
}
