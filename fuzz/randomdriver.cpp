// The whole program fed random inputs, for builds without libFuzzer (g++):
// the seeds, mutated with random terminal bytes, random key events, pauses,
// splices and cuts, and now and then pure noise. Everything follows from
// one seed, printed at the start, so a failing run can be replayed:
//
//   quorvane-fuzz [--seed N] [--seconds S] [--runs R]   random runs
//   quorvane-fuzz FILE...                               replay inputs
//
// Before each run the input is kept in memory; if the run crashes (a
// sanitizer report, an exception, an abort) it is written to
// fuzz-crash-<seed>-<run>.bin in the directory the driver started in.
#if defined(__SANITIZE_ADDRESS__)
#define FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FUZZ_SANITIZED 1
#endif
#endif
#ifdef FUZZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "driverargs.h"
#include "fuzzinput.h"
#include "support/fresh.h"
#include "wholeprogram.h"

namespace {

std::string current;             // the input being run
std::string crashpath;           // where it goes if the run dies
unsigned long long seed = 0;
long long runno = 0;

void keepinput() {
  static bool done = false;
  if (done || crashpath.empty()) return;
  done = true;
  std::string path = crashpath + "/fuzz-crash-" + std::to_string(seed) + "-" + std::to_string(runno) + ".bin";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(current.data(), 1, current.size(), f);
    std::fclose(f);
    std::fprintf(stderr, "fuzz: run %lld of seed %llu failed; its input is in %s\n", runno, seed, path.c_str());
  }
}

void onabort(int sig) {
  keepinput();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Mutations of one input.
class Mutator {
 public:
  explicit Mutator(unsigned long long s) : rng_(s) {}
  std::size_t below(std::size_t n) { return n ? std::size_t(rng_() % n) : 0; }
  std::uint8_t byteof() { return std::uint8_t(rng_()); }

  std::string noise() {
    std::string s;
    std::size_t n = below(600);
    for (std::size_t i = 0; i < n; ++i) s += char(byteof());
    return s;
  }

  std::string mutate(std::string s, const std::vector<std::string>& seeds) {
    int steps = 1 + int(below(8));
    for (int i = 0; i < steps; ++i) {
      std::size_t at = below(s.size() + 1);
      switch (below(10)) {
        case 8:  // files refused, or no longer
          if (!s.empty() && std::uint8_t(s[0]) == kRefuse) s.erase(0, 1);
          else s.insert(s.begin(), char(kRefuse));
          break;
        case 0:  // random terminal bytes
          for (std::size_t k = below(16) + 1; k > 0; --k) s.insert(s.begin() + std::ptrdiff_t(at), char(byteof()));
          break;
        case 1: {  // a random key event
          const char pair[] = {char(0xFF), char(byteof()), char(below(2) ? byteof() : 0)};
          s.insert(at, pair, 3);
          break;
        }
        case 2: {  // an escape sequence as terminals send them, with random parameters
          static const char* heads[] = {"\x1b[", "\x1bO", "\x1b[1;", "\x1b\x1b[", "\x1b"};
          std::string q = heads[below(5)];
          for (std::size_t k = below(4); k > 0; --k) q += char('0' + below(10)), q += below(3) ? "" : ";";
          q += char(0x40 + below(0x3F));
          s.insert(at, q);
          break;
        }
        case 3:  // a pause or an idle spell
          s.insert(s.begin() + std::ptrdiff_t(at), char(below(2) ? 0xFE : 0xFD));
          break;
        case 4:  // cut a piece out
          if (!s.empty()) s.erase(at < s.size() ? at : s.size() - 1, below(32) + 1);
          break;
        case 5:  // change a byte
          if (!s.empty()) s[below(s.size())] = char(byteof());
          break;
        case 6: {  // repeat a piece
          if (s.empty()) break;
          std::size_t from = below(s.size()), len = below(24) + 1;
          std::string piece = s.substr(from, len);
          for (std::size_t k = below(4) + 1; k > 0; --k) s.insert(at, piece);
          break;
        }
        case 7: {  // the rest from another seed
          const std::string& o = seeds[below(seeds.size())];
          s = s.substr(0, at) + o.substr(below(o.size() + 1));
          break;
        }
        default:  // end early
          s.resize(at);
          break;
      }
    }
    if (s.size() > 4096) s.resize(4096);
    return s;
  }

 private:
  std::mt19937_64 rng_;
};

Outcome run(const std::string& in, RunStats& stats) {
  current = in;
  ++runno;
  return fuzzrun(reinterpret_cast<const std::uint8_t*>(in.data()), in.size(), stats);
}

}  // namespace

int main(int argc, char** argv) {
  DriverArgs args;
  args.seconds = 60;
  if (!readdriverargs(argc, argv, args, true, "[--seed N] [--seconds S] [--runs R] | FILE...")) return 2;
  double seconds = args.seconds;
  const long long maxruns = args.runs;
  std::vector<std::string> files;
  for (const std::string& f : args.files) files.push_back(std::filesystem::absolute(f));
  if (args.seeded) seed = args.seed;
  if (const char* s = std::getenv("QUORVANE_FUZZ_SECONDS")) seconds = std::atof(s);
  if (!args.seeded) seed = std::random_device{}() ^ (unsigned long long)std::chrono::system_clock::now().time_since_epoch().count();
  crashpath = std::filesystem::current_path();
  std::set_terminate([] {
    keepinput();
    std::abort();
  });
  std::signal(SIGABRT, onabort);
#ifdef FUZZ_SANITIZED
  __sanitizer_set_death_callback(keepinput);
#endif

  std::vector<std::string> seeds;
  for (const Seed& s : readseeds(seedfile())) {
    std::string bytes = s.bytes();
    // The encoding is the decoder's inverse: a seed reads back as written.
    if (decodeinput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) != s.events) {
      std::fprintf(stderr, "fuzz: a seed does not read back as written: %zu bytes\n", bytes.size());
      return 1;
    }
    seeds.push_back(bytes);
  }
  fuzzsetup();
  RunStats stats;
  if (!files.empty()) {
    for (const std::string& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      run(ss.str(), stats);
    }
    std::fprintf(stderr, "fuzz: %lld inputs replayed\n", stats.runs);
    return 0;
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "fuzz: no seeds in %s\n", seedfile().c_str());
    return 1;
  }
  std::fprintf(stderr, "fuzz: seed %llu (replay: %s --seed %llu --runs N)\n", seed, argv[0], seed);
  Mutator m(seed);
  for (std::size_t i = 0; i < seeds.size(); ++i) {  // every seed once, as it stands
    Outcome o = run(seeds[i], stats);
    if (const char* show = std::getenv("QUORVANE_FUZZ_SHOWSEEDS")) {
      std::fprintf(stderr, "seed line %zu: %s, status %d, %d files\n", i + 1, o.ended ? "ended" : "waiting",
                   o.code, o.files);
      if (*show == '2') std::fprintf(stderr, "%s", dump(screen()).c_str());  // where it stopped
    }
  }
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while ((maxruns < 0 || stats.runs < maxruns) && std::chrono::steady_clock::now() < end) {
    std::string in = m.below(16) == 0 ? m.noise() : m.mutate(seeds[m.below(seeds.size())], seeds);
    run(in, stats);
  }
  std::fprintf(stderr,
               "fuzz: seed %llu: %lld program runs, %lld key events, %lld ended, %lld runtime errors, "
               "%lld wrote files; nothing found\n",
               seed, stats.runs, stats.keys, stats.ended, stats.errors, stats.saves);
  return 0;
}
