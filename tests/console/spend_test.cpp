// Busy work on its schedule: a frame's drawing counts against the pause
// that follows it, so a zoom's frames land on time however long the
// terminal takes to draw them.
#include <gtest/gtest.h>

#include "support/fresh.h"
#include "console/consolestate.h"
#include "console/crt.h"
#include "winlib/windows.h"

namespace {

// A terminal that takes 5 ms to draw each frame.
struct SlowTerminal : HeadlessBackend {
  void present(const Frame& f) override {
    HeadlessBackend::present(f);
    clock_us += 5000;
  }
};

TEST(Spend, DrawingTimeIsPartOfThePause) {
  SlowTerminal hb;
  freshmachine(hb);
  std::int64_t start = hb.clock_us;
  std::size_t before = hb.frames.size();
  openwin(1, 1, 25, 80, 0x17, 0x1F, 1, 0, 0, 1);  // the largest zoom: 13 frames
  std::size_t n = hb.frames.size() - before;
  ASSERT_GE(n, 10u);
  // One pause of zoomdelay loop turns between frames, drawing included.
  const std::int64_t pause = 500 * kLoopTurnUs;
  for (std::size_t k = 1; k < n; ++k)
    EXPECT_EQ(hb.frames[before + k].at_us - hb.frames[before + k - 1].at_us, pause) << "frame " << k;
  EXPECT_LE(hb.clock_us - start, std::int64_t(n) * pause + 5000);
}

}  // namespace
