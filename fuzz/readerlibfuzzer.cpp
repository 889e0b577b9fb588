// The design reader under libFuzzer (clang); an empty corpus directory
// gets the generators' files as seeds.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "readerfuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    std::filesystem::path dir = (*argv)[i];
    if ((*argv)[i][0] == '-' || !std::filesystem::is_directory(dir)) continue;
    if (std::filesystem::is_empty(dir)) {
      int n = 0;
      for (const std::string& s : readerseeds())
        std::ofstream(dir / ("seed" + std::to_string(++n)), std::ios::binary) << s;
    }
    break;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readerone(data, size);
  return 0;
}
