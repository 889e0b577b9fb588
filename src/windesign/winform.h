// The window form: its 32 field descriptors over `winparams` and the
// labels drawn beside them, in window coordinates.
#pragma once
#include "forms/editform.h"
#include "base/types.h"

constexpr int16 kWinFieldCount = 32;
extern const fielddesc winfields[kWinFieldCount];

struct formlabel {
  int16 row, col;
  int pad;           // spaces before the text
  const char* text;
};
constexpr int kWinLabelCount = 32;
extern const formlabel winlabels[kWinLabelCount];

// Open the form's window and write every label in it.
void drawwinform();
