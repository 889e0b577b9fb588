// The whole program under libFuzzer (clang): coverage guides the inputs.
// When the corpus directory it is given is empty, the seeds go in first.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzzinput.h"
#include "wholeprogram.h"

namespace {
RunStats stats;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Corpus directories are the arguments that are not flags; an empty one
  // gets the seeds, encoded.
  std::vector<std::filesystem::path> dirs;
  for (int i = 1; i < *argc; ++i) {
    std::string a = (*argv)[i];
    if (!a.empty() && a[0] != '-' && std::filesystem::is_directory(a)) dirs.push_back(std::filesystem::absolute(a));
  }
  if (!dirs.empty() && std::filesystem::is_empty(dirs[0])) {
    int n = 0;
    for (const auto& seed : readseeds(seedfile())) {
      std::ofstream(dirs[0] / ("seed" + std::to_string(++n)), std::ios::binary) << seed.bytes();
    }
    std::fprintf(stderr, "fuzz: %d seeds written to %s\n", n, dirs[0].c_str());
  }
  fuzzsetup();
  std::atexit([] {
    std::fprintf(stderr, "fuzz: %lld program runs, %lld key events, %lld ended, %lld runtime errors, %lld wrote files\n",
                 stats.runs, stats.keys, stats.ended, stats.errors, stats.saves);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzrun(data, size, stats);
  return 0;
}
