// What the layers above the console use of the emulated PC: its start-up,
// the crt console and its variables, the cursor, and the runtime (heap,
// command line, Halt, the error report). The machine itself (`con`, in
// console/consolestate.h) is for the window library beneath them.
#pragma once
#include <string>
#include <vector>

#include "base/backend.h"
#include "console/crt.h"
#include "console/runtime.h"

// Start a fresh machine on `b`: power on (mono when the backend says so),
// set TextAttr from the cell under the cursor, take the command line.
void consoleinit(Backend& b, const std::vector<std::string>& args);

// crt's TextAttr (the attribute of console output and ClrScr) and LastMode
// (the video mode at start).
byte textattr();
void settextattr(byte a);
word lastmode();

// The cursor's shape in scan lines (video service 01h), and where it is.
void setcursorshape(int start, int end);
int cursorrow();  // 0-based, on the whole screen
int cursorcol();
// The crt text window's corners on the whole screen, 1-based.
struct TextWindow {
  int x1, y1, x2, y2;
};
TextWindow textwindow();
