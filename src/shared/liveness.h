// Which pull-down items are live, as the two descriptions pass or fail.
#pragma once
#include "winlib/vmenu.h"

// Set item `n` (1-based) of a menu live or inactive.
void setlive(vmenurec& m, int n, bool live);
bool islive(const vmenurec& m, int n);

void windowpassed();   // window form passed validation
void windowlost();     // window form failed and the user declined to recheck
void windowcleared();  // window Clear confirmed
void menupassed();     // menu form passed validation
void menulost();       // menu form failed (N) or menu Clear confirmed
