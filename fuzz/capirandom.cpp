// The library's C interface under random calls, as a program of its own
// would make them: wild arguments, strings of any length, writes into every
// exported variable, menus given made-up records and keys. It runs the
// library over the headless backend in this process, so the sanitizers see
// every buffer. Checked after every call: it came back within a second and
// the exported count is the library's own. Checked whenever the window
// stack empties again: the screen is the one it was before the stack's
// first window, if only calls that stay inside windows ran in between.
//
//   quorvane-capifuzz [--seed N] [--seconds S] [--runs R]
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "capi/zokapi.h"
#include "driverargs.h"
#include "capi/zokhost.h"
#include "console/consolestate.h"
#include "support/headless/headless.h"
#include "winlib/winlibstate.h"

namespace {

std::mt19937_64 rng;

long pick(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); }
bool chance(int percent) { return pick(1, 100) <= percent; }

// A 16-bit argument: mostly near the screen, sometimes at the extremes.
int16_t wild() {
  switch (pick(0, 5)) {
    case 0: return int16_t(pick(-32768, 32767));
    case 1: return int16_t(chance(50) ? -32768 : 32767);
    case 2: return int16_t(pick(-5, 5));
    default: return int16_t(pick(-3, 90));
  }
}

void pstring(zok_string s) {
  int n = int(chance(20) ? pick(0, 255) : pick(0, 12));
  s[0] = static_cast<unsigned char>(n);
  for (int i = 1; i <= n; ++i) s[i] = static_cast<unsigned char>(pick(0, 255));
}

void typekeys(HeadlessBackend& hb) {
  static const unsigned char scans[] = {71, 72, 75, 77, 79, 80};
  int n = int(pick(0, 6));
  for (int i = 0; i < n; ++i) {
    if (chance(40))
      hb.press(Key{0, scans[pick(0, 5)]});
    else
      hb.press(Key{static_cast<unsigned char>(chance(50) ? pick(0, 255) : (chance(50) ? 13 : 27)), 0});
  }
  hb.press(Key{27, 0});  // every menu ends at the latest here
  hb.press(Key{13, 0});
}

template <typename Rec>
void menurec(Rec& m) {
  std::memset(&m, 0, sizeof m);
  for (auto& item : m.item) pstring(item);
  pstring(m.liveitem);
  if (chance(70)) {
    m.liveitem[0] = 15;
    for (int i = 1; i <= 15; ++i) m.liveitem[i] = static_cast<unsigned char>(chance(70) ? '1' : '0');
  }
  m.itemcount = wild(), m.startpos = wild(), m.curntpos = wild();
  m.hlattr = wild(), m.flattr = wild(), m.flon = static_cast<uint8_t>(pick(0, 2));
}

// Writes a program might make into the exported variables.
void scribblevariables() {
  switch (pick(0, 6)) {
    case 0: zok_wintop = static_cast<uint8_t>(pick(0, 255)); break;
    case 1: {
      zok_winrec& e = zok_winstack[pick(0, 30)];
      int16_t* field = &e.row + pick(0, 9);
      *field = wild();
      break;
    }
    case 2: zok_zoomdelay = int16_t(pick(-32768, 32767)); break;
    case 3: zok_keych = static_cast<unsigned char>(pick(0, 255)), zok_keyscan = static_cast<unsigned char>(pick(0, 255)); break;
    case 4: zok_hmenuon = static_cast<uint8_t>(pick(0, 2)), zok_vmenuon = static_cast<uint8_t>(pick(0, 2)); break;
    case 5: zok_hmenustep = wild(); break;
    default: zok_textattr = static_cast<uint8_t>(pick(0, 255)); break;
  }
}

struct Run {
  HeadlessBackend hb;
  bool watching = false;  // the stack was empty at its first openwin
  bool inside = true;     // only calls that stay inside windows since then
  Frame before;
  long calls = 0;
  bool scribbled = false;  // the last step wrote a variable and called nothing

  [[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "capifuzz: %s (call %ld)\n", why.c_str(), calls);
    std::abort();
  }

  void openwin() {
    if (wl.wintop == 0 && wl.overflow == 0) {
      watching = true, inside = true;
      before = currentframe();
    }
    zok_openwin(wild(), wild(), wild(), wild(), wild(), wild(), wild(), wild(), wild(),
                int16_t(chance(30) ? 1 : wild()));
  }

  void closewin() {
    bool wasopen = wl.wintop > 0 || wl.overflow > 0;
    zok_closewin();
    if (wasopen && wl.wintop == 0 && wl.overflow == 0 && watching && inside) {
      Frame now = currentframe();
      for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
          if (now.ch(r, c) != before.ch(r, c) || now.attrib(r, c) != before.attrib(r, c))
            fail("the last closewin left cell " + std::to_string(r) + "," + std::to_string(c) + " changed");
    }
    if (wl.wintop == 0) watching = false;
  }

  // Two threads drawing at once, each with its own arguments: the calls
  // run one at a time, and the stack and the heap stay whole.
  void twothreads() {
    auto drawing = [](unsigned long long seed) {
      std::mt19937_64 own(seed);
      auto n = [&](int lo, int hi) { return int16_t(std::uniform_int_distribution<int>(lo, hi)(own)); };
      zok_string s = {5, 'a', 'b', 'c', 'd', 'e'};
      for (int i = 0; i < 40; ++i) {
        switch (n(0, 5)) {
          case 0: zok_writeat(n(-3, 90), n(-3, 90), s, n(0, 255)); break;
          case 1: zok_fillbox(n(-3, 30), n(-3, 90), n(-3, 30), n(-3, 90), 'x', n(0, 255)); break;
          case 2: zok_gotoxy(n(-3, 90), n(-3, 30)), zok_write(s + 1, 5); break;
          case 3: zok_openwin(n(1, 20), n(1, 60), n(1, 10), n(1, 30), 7, 7, n(0, 3), 7, n(0, 3), 0); break;
          case 4: zok_closewin(); break;
          default: zok_wherex(); break;
        }
      }
    };
    std::thread a(drawing, rng()), b(drawing, rng());
    a.join();
    b.join();
  }

  // One call; those that may draw outside the top window end the watch.
  void onecall() {
    zok_string s;
    pstring(s);
    int what = int(pick(0, 32));
    bool stays = true;
    scribbled = what == 7;
    switch (what) {
      case 0: case 1: case 2: case 3: openwin(); return;
      case 4: case 5: case 6: closewin(); return;
      case 7: scribblevariables(); break;
      case 8: zok_write(s + 1, chance(5) ? -int32_t(pick(0, 9)) : s[0]); break;
      case 9: zok_clrscr(); break;
      case 10: zok_clreol(); break;
      case 11: zok_delline(); break;
      case 12: zok_insline(); break;
      case 13: zok_gotoxy(wild(), wild()); break;
      case 14: zok_textcolor(static_cast<uint8_t>(pick(0, 255))); break;
      case 15: zok_textbackground(static_cast<uint8_t>(pick(0, 255))); break;
      case 16: zok_wherex(), zok_wherey(); break;
      case 17:
        stays = false;
        zok_drawwin(wild(), wild(), wild(), wild(), wild(), wild(), wild(), wild(), wild(),
                    int16_t(chance(50) ? 1 : wild()));
        break;
      case 18: stays = false; zok_fillbox(wild(), wild(), wild(), wild(), static_cast<unsigned char>(pick(0, 255)), wild()); break;
      case 19: stays = false; zok_paintbox(wild(), wild(), wild(), wild(), wild()); break;
      case 20: stays = false; zok_writeat(wild(), wild(), s, wild()); break;
      case 21: stays = false; zok_titlewin(wild(), wild(), s); break;
      case 22: stays = false; zok_writewin(wild(), wild(), s); break;
      case 23: stays = false; zok_centerat(wild(), wild(), wild(), s, wild()); break;
      case 24: stays = false; zok_centerwin(wild(), s); break;
      case 25: stays = false; zok_window(wild(), wild(), wild(), wild()); break;
      case 26: {
        stays = false;
        zok_vmenurec m;
        menurec(m);
        m.noattr = wild(), m.bartype = wild();
        typekeys(hb);
        zok_makevmenu(&m);
        break;
      }
      case 27: {
        stays = false;
        zok_hmenurec m;
        menurec(m);
        m.spacing = wild(), m.menurow = wild();
        typekeys(hb);
        zok_makehmenu(&m);
        break;
      }
      case 28: {
        hb.press(Key{static_cast<unsigned char>(pick(0, 255)), 0});
        unsigned char ch = 0, scan = 0;
        zok_getkey(&ch, &scan);
        break;
      }
      case 30: {
        // Given back; the next call takes it again.
        zok_cursoron();
        int given = hb.restores;
        zok_done();
        zok_done();
        if (hb.restores != given + 1) fail("zok_done gave the backend back other than once");
        zok_cursoron();
        zok_done();
        if (hb.restores != given + 2) fail("a call after zok_done did not take the backend again");
        break;
      }
      case 31:
        stays = false;
        hb.press(Key{'x', 0});
        zok_getkey(nullptr, nullptr);
        zok_getkey(s, nullptr);
        zok_makevmenu(nullptr);
        zok_makehmenu(nullptr);
        zok_writeat(wild(), wild(), nullptr, wild());
        zok_titlewin(wild(), wild(), nullptr);
        zok_writewin(wild(), wild(), nullptr);
        zok_centerat(wild(), wild(), wild(), nullptr, wild());
        zok_centerwin(wild(), nullptr);
        zok_write(nullptr, int32_t(pick(-5, 300)));
        if (zok_readline(nullptr, int32_t(pick(-5, 300))) != 0) fail("a null buffer took a line");
        break;
      case 32: stays = false; twothreads(); break;
      default: {
        // A typed line, now and then longer than any string.
        long n = chance(30) ? pick(250, 300) : pick(0, 10);
        for (long i = 0; i < n; ++i) hb.press(Key{static_cast<unsigned char>(pick(32, 126)), 0});
        hb.press(Key{13, 0});
        unsigned char buf[256];
        for (int got = 0; got == 0 || buf[got - 1] != '\n';) {
          got = zok_readline(buf, int32_t(pick(1, 256)));
          if (got <= 0) fail("a line came back empty");
        }
        break;
      }
    }
    if (!stays) inside = false;
  }
};

double cpuseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void onerun(long runno) {
  Run run;
  zokhost::attach(run.hb);
  int n = int(pick(1, 80));
  for (int i = 0; i < n; ++i) {
    ++run.calls;
    // The time the call itself computed, not the wall clock: a busy machine
    // (tests run side by side) must not make a quick call look like a hang.
    double start = cpuseconds();
    try {
      run.onecall();
    } catch (const ScriptDone&) {
      // a menu that wanted more keys than were typed: the call ends there
    }
    double s = cpuseconds() - start;
    if (s > 1.0) run.fail("a call took " + std::to_string(s) + " s of processor time");
    if (!run.scribbled && zok_wintop != wl.wintop) run.fail("the exported wintop is not the library's count");
  }
  // Close everything; the stack must empty and give its memory back.
  for (int i = 0; i < 70 && (wl.wintop > 0 || wl.overflow > 0); ++i) run.closewin();
  if (wl.wintop != 0 || con.heapused != 0) run.fail("closing every window left the stack or the heap in use");
  (void)runno;
}

}  // namespace

int main(int argc, char** argv) {
  DriverArgs args;
  args.seconds = 5;
  if (!readdriverargs(argc, argv, args, false, "[--seed N] [--seconds S] [--runs R]")) return 2;
  unsigned long long seed = args.seeded ? args.seed : std::random_device{}();
  double seconds = args.seconds;
  long long runs = args.runs;
  if (const char* env = std::getenv("QUORVANE_FUZZ_SECONDS")) seconds = std::atof(env);
  std::printf("capifuzz: seed %llu\n", seed);
  std::fflush(stdout);
  rng.seed(seed);
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long long done = 0;
  while (runs < 0 ? std::chrono::steady_clock::now() < end : done < runs) onerun(done++);
  std::printf("capifuzz: %lld runs, all held\n", done);
  return 0;
}
