// What an ideal writer would send for a change of screen, the yardstick the
// benchmark measures the program's bytes against.
#pragma once
#include "support/vtscreen/vtscreen.h"

// Bytes an ideal writer needs to turn `before` into `after`, starting with
// the terminal's cursor at (row, col) and its pen `pen`: per run of changed
// cells the cheapest absolute or relative move, one SGR with the changed
// parameters at each change of look, and the glyphs' UTF-8.
long idealbytes(const VtScreen& before, const VtScreen& after);
// Cells that differ between two screens.
long changedcells(const VtScreen& a, const VtScreen& b);
