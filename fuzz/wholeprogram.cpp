#include "wholeprogram.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "fuzzinput.h"
#include "support/full/freshall.h"

namespace {

// The headless backend without the record of frames (a long run would keep
// thousands), and with a watch on time: a loop that never waits for a key
// would run the virtual clock on for ever.
class FuzzBackend : public HeadlessBackend {
 public:
  void present(const Frame&) override { ++presented; }
  void wait(std::int64_t us, std::vector<Key>& out) override {
    std::size_t before = out.size();
    HeadlessBackend::wait(us, out);
    if (out.size() > before) lastkey_us = clock_us;
    if (clock_us - lastkey_us > kHang) {
      std::fprintf(stderr, "fuzz: ten minutes of program time without a key read: a hang\n");
      std::abort();
    }
  }
  long long presented = 0;

 private:
  static constexpr std::int64_t kHang = 600LL * 1000 * 1000;
  std::int64_t lastkey_us = 0;
};

std::filesystem::path scratch;

}  // namespace

void fuzzsetup() {
  char tmpl[] = "/tmp/quorvane-fuzz-XXXXXX";
  if (!mkdtemp(tmpl)) {
    std::perror("fuzz: mkdtemp");
    std::exit(1);
  }
  scratch = tmpl;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  });
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C.utf8");
}

Outcome fuzzrun(const std::uint8_t* data, std::size_t size, RunStats& stats) {
  std::vector<Event> events = decodeinput(data, size);
  FuzzBackend hb;
  freshall(hb);
  for (const Event& e : events) {
    if (e) {
      hb.press(*e);
      ++stats.keys;
    } else {
      hb.idle();
    }
  }
  // Only the run itself works in the scratch directory: the fuzzer's own
  // paths (corpus, artifacts) stay relative to where it was started.
  std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(scratch);
  if (size && data[0] == kRefuse)
    for (const char* name : {"windows.txt", "TESTMENU.PAS", "TESTMENU.BAS"}) std::filesystem::create_directory(name);
  RunResult r = runwhole();
  std::filesystem::current_path(back);
  ++stats.runs;
  if (r.ended) ++stats.ended;
  if (!hb.errors.empty()) ++stats.errors;
  Outcome o;
  o.ended = r.ended;
  o.code = r.code;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(scratch, ec)) {
    if (!e.is_directory()) ++o.files;
    std::filesystem::remove_all(e.path(), ec);
  }
  if (o.files) ++stats.saves;
  return o;
}

std::string seedfile() {
  const char* other = std::getenv("QUORVANE_FUZZ_SEEDS");
  return other && *other ? other : QUORVANE_FUZZ_SEEDS;
}
