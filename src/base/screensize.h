// The emulated PC's text screen: 80 columns by 25 rows, two bytes a cell
// (character, attribute); and where it sits on a larger terminal.
#pragma once

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
inline constexpr int kCells = kRows * kCols;

// The whole screen shows on a terminal of `rows` x `cols`.
constexpr bool screenfits(int rows, int cols) { return rows >= kRows && cols >= kCols; }

// The offset that centres `inner` in `outer` (0 when it does not fit).
constexpr int centred(int outer, int inner) { return outer >= inner ? (outer - inner) / 2 : 0; }
