// What an ideal writer would send for a change of screen, the yardstick the
// benchmark measures the program's bytes against.
#pragma once
#include "support/vtscreen/vtscreen.h"

// Bytes an ideal writer needs to turn `before` into `after`, starting with
// the terminal's cursor where `before` has it and in its pen: per run of
// changed cells the cheapest absolute or relative move, one SGR with the
// changed parameters at each change of look, and the glyphs' UTF-8; with
// `cursor`, a cursor that shows after is moved to its place the cheapest
// way (on a terminal that can hide it; one that cannot shows it anywhere).
long idealbytes(const VtScreen& before, const VtScreen& after, bool cursor);
// Cells that differ between two screens.
long changedcells(const VtScreen& a, const VtScreen& b);
