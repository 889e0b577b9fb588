// The field line editor: one value edited in place at the console cursor.
#pragma once
#include <string>

#include "forms/editkinds.h"
#include "base/types.h"

// Edits `value` as type 'I', 'R' or 'S' (any other letter edits as 'S') in
// `width` cells (1..80) from the cursor. exitcode: 0 Esc, 1 Enter, 2 typed
// into the last cell, else the scan code of the extended key that ended it.
// Returns with the value shown in `normattr`, TextAttr = normattr, the
// cursor on the first cell and overwrite mode on.
void editfield(editvalue& value, char fieldtype, int16 width, int16 decimals, int16& exitcode,
               byte editattr, byte normattr);

// 880 Hz for 150 ms.
void beep();
