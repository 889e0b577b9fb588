// The whole program short of memory: this test binary's operator new can
// be told to fail its n-th allocation. A typical use (a window and a menu
// designed, viewed and saved in Pascal and Basic) is run once to count its
// allocations, then again with the allocation at many points made to fail:
// each run must end through the runtime's report, error 203, with the
// terminal put back, and nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "support/full/freshall.h"
#include "support/scratchdir.h"

namespace {

bool counting = false;
long counted = 0;
long failat = 0;  // 0: none fails

void* allocate(std::size_t n) {
  for (;;) {
    bool fail = counting && ++counted == failat;
    void* p = fail ? nullptr : std::malloc(n ? n : 1);
    if (p) return p;
    std::new_handler h = std::get_new_handler();
    if (!h) throw std::bad_alloc();
    h();  // the program's: it ends the run here
  }
}

// The nothrow forms may not pass the test backend's halt through: a
// failure is their null, for the caller to report.
void* allocatequietly(std::size_t n) noexcept {
  if (counting && ++counted == failat) return nullptr;
  return std::malloc(n ? n : 1);
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocatequietly(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocatequietly(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

const char* const kUse[] = {
    "Space Enter Enter",  // past the splash, Windows, Edit Window Parameters
    "'1' Enter '5' Enter '10' Enter '10' Enter '40' Enter '14' Enter '1' Enter '15' Enter "
    "'1' Enter '2' Enter '8' Enter Enter '2' Enter '1' Enter",
    "Enter Enter Enter 'Main' Enter '15' Enter '4' Enter",
    "Enter Enter Enter Enter Enter Enter 'Esc' Enter '14' Enter '1' Esc",
    "Up Enter Idle Space",                   // view the window
    "Down Down Enter Down Enter Idle Space",  // save it in Pascal
    "Right Enter",                           // Vertical Menus, Edit Menu Parameters
    "'Open' Enter 'Save' Enter 'Quit' Enter Enter Enter Enter Enter Enter Enter Enter Enter "
    "Enter Enter Enter Enter '3' Enter '1' Enter Enter '101' Enter '1' Enter '1' Enter "
    "'0' Enter '7' Enter '14' Enter '1' Enter '8' Enter '1' Esc",
    "Up Enter Idle Down Idle Enter",         // view the menu
    "Down Down Enter Down Enter 'mainrec' Enter 'mainmenu' F2 Idle Space",  // Pascal
    "Enter Up Enter 'MAINMENU' F2 Idle Space",                              // Basic
    "Esc Esc",
};

struct Outcome {
  RunResult result;
  int restores = 0;
  std::vector<std::string> errors;
  long allocations = 0;
};

// The whole use on a fresh machine, allocation `n` made to fail (0: none).
Outcome use(long n) {
  ScratchDir dir;
  FreshAll f;
  for (const char* step : kUse) f.keys(step);
  counted = 0;
  failat = n;
  counting = true;
  Outcome r;
  r.result = runwhole();
  counting = false;
  r.allocations = counted;
  r.restores = f.hb.restores;
  r.errors = f.hb.errors;
  return r;
}

TEST(HeapFault, EveryFailedAllocationEndsAsRuntimeError203) {
  use(0);  // what is made once (tables kept for the next runs) is made
  Outcome whole = use(0);
  ASSERT_TRUE(whole.result.ended);
  ASSERT_EQ(whole.result.code, 0);
  ASSERT_GT(whole.allocations, 100);
  // The first hundred allocations one by one (start-up), then points
  // spread over the rest of the use.
  std::vector<long> points;
  for (long n = 1; n <= 100; ++n) points.push_back(n);
  for (long n = 101; n <= whole.allocations; n += (whole.allocations - 100) / 300 + 1) points.push_back(n);
  int failures = 0;
  for (long n : points) {
    Outcome r = use(n);
    bool ok = r.result.ended && r.result.code == 203 && r.restores >= 1 && r.errors.size() == 1 &&
              r.errors[0] == "Runtime error 203: Heap overflow error";
    EXPECT_TRUE(ok) << "allocation " << n << " of " << whole.allocations << ": ended " << r.result.ended
                    << ", status " << r.result.code << ", restores " << r.restores << ", report "
                    << (r.errors.empty() ? "none" : r.errors[0]);
    if (!ok && ++failures > 10) break;
  }
  RecordProperty("allocations", std::to_string(whole.allocations));
  RecordProperty("points", std::to_string(points.size()));
}

}  // namespace
