// The lines of a box-drawing character, so that frames are drawn as lines
// that join from cell to cell instead of a font's glyphs, which seldom do.
#pragma once
#include <optional>

// Each arm of the character from the cell's centre: 0 none, 1 single, 2 double.
struct Arms {
  int up = 0, down = 0, left = 0, right = 0;
};

// The arms of Unicode box-drawing character `u`, for the forty that code
// page 437 holds; nothing for any other character.
std::optional<Arms> boxarms(char32_t u);

// One straight stroke, in the cell's pixels.
struct Stroke {
  double x1, y1, x2, y2;
};

// The strokes of `a` in a cell of `w` x `h` pixels at (x, y); the two
// lines of a double arm lie `gap` pixels either side of the centre line.
// Double lines stop where they meet, so corners and tees show as a PC draws them.
int boxstrokes(const Arms& a, double x, double y, double w, double h, double gap, Stroke out[8]);
