// The menu form: its 27 field descriptors over `menuparams` and the labels
// beside them, in window coordinates.
#pragma once
#include "forms/editform.h"
#include "base/types.h"

constexpr int16 kMenuFieldCount = 27;
extern const fielddesc menufields[kMenuFieldCount];

// Open the form's window (the work area under the bar) and write the labels.
void drawmenuform();
