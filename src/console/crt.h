// The crt-style console: text window, output, keyboard, delay and speaker.
#pragma once
#include <cstddef>
#include <string>

#include "base/types.h"

void Window(int x1, int y1, int x2, int y2);
// No text window at all: output and the clearing calls change no cell
// until the next Window that is valid.
void NoWindow();
void ClrScr();
void ClrEol();  // from the cursor to the window's right edge
void DelLine();  // the cursor's line out, the lines below up
void InsLine();  // a blank line at the cursor's, the lines below down
void GotoXY(int x, int y);
int WhereX();
int WhereY();

void Write(char c);
void Write(const std::string& s);
void WriteInt(long v, int width = 0);
void WriteReal(double v, int width, int decimals);

// TextAttr by parts: TextColor's colours 16..31 (or Blink, 128, added)
// blink; NormVideo is the attribute the program started with.
void TextColor(byte colour);
void TextBackground(byte colour);
void HighVideo();
void LowVideo();
void NormVideo();

bool KeyPressed();
// A counting loop of polls: KeyPressed until one finds a key or `limit`
// more found none; returns the loop's count (the polls after the first
// that found none), as `for (n = 0; !KeyPressed() && n < limit; ++n)`.
// The whole run is paid in one wait, which a key ends.
int KeyPressedRun(int limit);
char ReadKey();
// The rest of a paste now being read (one the terminal marked) is thrown
// away, what has come and what is still coming; true when there was any.
bool droppaste();
// DOS function 08h: one character without echo, extended keys as ReadKey.
char dosreadchar();
// ReadLn's line: typed with echo, Backspace mends it, Enter ends it (the
// cursor goes to the next line); extended keys are ignored and characters
// past `max` dropped. Without the line end.
std::string ReadLine(std::size_t max);

void Delay(int ms);
void Sound(int hz);
void NoSound();

// Cost of one keyboard poll and of one turn of a counting loop, in us.
constexpr long kPollCostUs = 80;
constexpr long kLoopTurnUs = 36;
