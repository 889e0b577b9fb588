// One run of the whole program on the headless backend, fed the events of
// one fuzz input; every layer's state is fresh for each run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct RunStats {
  long long runs = 0, keys = 0, ended = 0, errors = 0, saves = 0;
};

// Make a scratch directory, where the program's files land during a run,
// and take a UTF-8 character type where there is one (file names are then
// converted as on a user's machine).
void fuzzsetup();
// What one run did.
struct Outcome {
  bool ended = false;  // the program ended (its closing, or a runtime error)
  int code = -1;
  int files = 0;       // files it left in the directory
};
// Run the program on the input; files it wrote are removed afterwards.
Outcome fuzzrun(const std::uint8_t* data, std::size_t size, RunStats& stats);
// The seed file: $QUORVANE_FUZZ_SEEDS, else the one compiled in (fuzz/seeds.txt).
std::string seedfile();
