// Program-wide state of the console runtime, in one place.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/backend.h"
#include "base/screensize.h"
#include "console/console.h"
#include "console/machine.h"

struct Console {
  Machine pc;
  Backend* backend = nullptr;

  byte TextAttr = 7;   // attribute of console output and ClrScr
  byte NormAttr = 7;   // TextAttr at start, for NormVideo
  word LastMode = 3;   // video mode at start
  int wx1 = 1, wy1 = 1, wx2 = kCols, wy2 = kRows;  // text window, absolute corners
  bool nowindow = false;  // text goes nowhere (a window off the screen)

  int pendingscan = -1;  // ReadKey's second half of an extended key
  int ioresult = 0;
  std::vector<std::string> args;  // args[0] is the program name
  std::size_t heapused = 0;
  bool inpaste = false;    // a paste has begun and its end not yet come
  bool droppaste = false;  // ... and what still comes of it is dropped

  std::int64_t idleuntil_us = 0;  // when the busy work charged so far should end
  std::int64_t pollsahead_us = 0;  // poll time charged since the keyboard was last looked at
  std::uint64_t polls = 0;      // KeyPressed calls, for tests
  Frame shown;                  // last frame handed to the backend
  unsigned long shownwrites = 0;  // screen writes when it was built
  word shownshape = 0;            // cursor shape when it was built
  bool anyshown = false;
  std::vector<Key> waited;  // what a key wait brought, kept for its room
};

extern Console con;


// Keys the backend delivered into the keyboard buffer. The marks of a
// paste are kept track of here, and the rest of a paste being dropped is
// let go as it comes.
void takekeys(const std::vector<Key>& got);

// Hand the current screen to the backend if it differs from the last one.
void present();
// Charge `us` microseconds of busy work (a poll, a counting loop); the wait
// is paid in slices so the screen is shown and keys gathered meanwhile.
void spend(std::int64_t us);
// Build the frame the display shows now.
Frame currentframe();
// A poll that found no key: its time goes on the schedule (see console.cpp).
void chargepoll(std::int64_t us);
// Polls have run ahead of real time and the keyboard was not looked at
// since: a key cannot have been seen yet.
bool pollingahead();
// Before anything the user sees or hears: real time catches up with polls
// that ran ahead of it, in one wait that a key ends at once.
void catchup();
