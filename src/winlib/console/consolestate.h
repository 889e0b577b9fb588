// Program-wide state of the console runtime, in one place.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "winlib/console/backend.h"
#include "winlib/console/machine.h"

struct Console {
  Machine pc;
  Backend* backend = nullptr;

  byte TextAttr = 7;   // attribute of console output and ClrScr
  word LastMode = 3;   // video mode at start
  int wx1 = 1, wy1 = 1, wx2 = 80, wy2 = 25;  // text window, absolute corners

  int pendingscan = -1;  // ReadKey's second half of an extended key
  int ioresult = 0;
  std::vector<std::string> args;  // args[0] is the program name
  std::size_t heapused = 0;

  std::int64_t idleuntil_us = 0;  // when the busy work charged so far should end
  std::uint64_t polls = 0;      // KeyPressed calls, for tests
  Frame shown;                  // last frame handed to the backend
  unsigned long shownwrites = 0;  // screen writes when it was built
  word shownshape = 0;            // cursor shape when it was built
  bool anyshown = false;
};

extern Console con;

// Start a fresh machine on `b`: power on (mono when the backend says so),
// set TextAttr from the cell under the cursor, take the command line.
void consoleinit(Backend& b, const std::vector<std::string>& args);

// Hand the current screen to the backend if it differs from the last one.
void present();
// Charge `us` microseconds of busy work (a poll, a counting loop); the wait
// is paid in slices so the screen is shown and keys gathered meanwhile.
void spend(std::int64_t us);
// Build the frame the display shows now.
Frame currentframe();
