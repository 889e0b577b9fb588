// The menu form's six rules and the clean-up of a valid menu's texts.
#pragma once
#include "menudesign/menuparams.h"

// Message number (9..14 of `errmsg`) of the last of the six rules that
// fails, 0 when all pass.
int16 menuerror(const MenuParams& p);

// Trailing blanks off items 1..itemcount and off the live flags.
void cleanupmenu(MenuParams& p);
