// The crt-style console: text window, output, keyboard, delay and speaker.
#pragma once
#include <string>

#include "base/types.h"

void Window(int x1, int y1, int x2, int y2);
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
// The text that Write gives a real: `decimals` < 0 means scientific.
std::string realstr(double v, int width, int decimals);
// The text that Write gives an integer right-aligned in `width`.
std::string intstr(long v, int width);

bool KeyPressed();
char ReadKey();
// DOS function 08h: one character without echo, extended keys as ReadKey.
char dosreadchar();

void Delay(int ms);
void Sound(int hz);
void NoSound();

// Cost of one keyboard poll and of one turn of a counting loop, in us.
constexpr long kPollCostUs = 80;
constexpr long kLoopTurnUs = 36;
