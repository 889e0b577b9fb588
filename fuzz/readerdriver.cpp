// The design reader fed the generators' own files mutated at random, for
// builds without libFuzzer: bytes flipped, inserted and cut, lines
// doubled, dropped and swapped, numbers lengthened, two files spliced.
// One seed, printed first, replays a run:
//
//   quorvane-readerfuzz [--seed N] [--seconds S]   random runs
//   quorvane-readerfuzz FILE...                    replay inputs
//
// An input that breaks a rule aborts the run and is kept in
// reader-crash-<seed>.bin in the directory the driver started in.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "driverargs.h"

#include "readerfuzz.h"

namespace {

std::string current;
unsigned long long seed = 0;

void keep(int) {
  const std::string path = "reader-crash-" + std::to_string(seed) + ".bin";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(current.data(), 1, current.size(), f);
    std::fclose(f);
    std::fprintf(stderr, "reader fuzz: input kept in %s\n", path.c_str());
  }
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

std::vector<std::string> linesof(const std::string& s) {
  std::vector<std::string> v;
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find('\n', start);
    end = end == std::string::npos ? s.size() : end + 1;
    v.push_back(s.substr(start, end - start));
    start = end;
  }
  return v;
}

std::string mutate(std::string s, const std::vector<std::string>& seeds, std::mt19937_64& rng) {
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(rng() % n); };
  const std::string alphabet = "0123456789-+$,;:()[]'\" \t\r\n*{}=xX";
  const int edits = 1 + int(rng() % 8);
  for (int e = 0; e < edits; ++e) {
    switch (rng() % 9) {
      case 0: if (!s.empty()) s[pick(s.size())] = char(rng()); break;
      case 1: s.insert(pick(s.size() + 1), 1, alphabet[pick(alphabet.size())]); break;
      case 2: if (!s.empty()) s.erase(pick(s.size()), 1 + pick(8)); break;
      case 3: s.insert(pick(s.size() + 1), std::string(1 + pick(12), char('0' + pick(10)))); break;
      case 4: case 5: case 6: {
        std::vector<std::string> l = linesof(s);
        if (l.empty()) break;
        std::size_t i = pick(l.size()), j = pick(l.size());
        if (e % 3 == 0) l.insert(l.begin() + long(i), l[j]);
        else if (e % 3 == 1) l.erase(l.begin() + long(i));
        else std::swap(l[i], l[j]);
        s.clear();
        for (const std::string& x : l) s += x;
        break;
      }
      case 7: {
        const std::string& o = seeds[pick(seeds.size())];
        s = s.substr(0, pick(s.size() + 1)) + o.substr(pick(o.size() + 1));
        break;
      }
      default: for (char& c : s) if (c == '\r' && rng() % 2) c = ' '; break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  DriverArgs args;
  args.seconds = 10;
  if (!readdriverargs(argc, argv, args, true, "[--seed N] [--seconds S] [--runs R] | FILE...")) return 2;
  const std::vector<std::string>& files = args.files;
  double seconds = args.seconds;
  if (args.seeded) seed = args.seed;
  if (!files.empty()) {
    for (const std::string& f : files) {
      std::ifstream in(f, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      current = ss.str();
      readerone(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
    }
    return 0;
  }
  if (!args.seeded) seed = std::random_device{}();
  std::fprintf(stderr, "reader fuzz: seed %llu for %g s\n", seed, seconds);
  std::signal(SIGABRT, keep);
  std::mt19937_64 rng(seed);
  const std::vector<std::string> seeds = readerseeds();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long long runs = 0;
  while ((args.runs < 0 || runs < args.runs) && std::chrono::steady_clock::now() < end) {
    for (int k = 0; k < 64; ++k, ++runs) {
      current = rng() % 50 == 0 ? std::string(rng() % 4096, char(rng()))
                                : mutate(seeds[rng() % seeds.size()], seeds, rng);
      readerone(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
    }
  }
  // One large input: a design at the end of megabytes of other lines.
  current = std::string(4 << 20, 'x') + "\r\n" + seeds[0];
  readerone(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
  std::fprintf(stderr, "reader fuzz: %lld inputs\n", runs + 1);
  return 0;
}
