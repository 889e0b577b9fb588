// The described window as a user's program would open it: the background
// screen, the window with its frame, shadow and zoom, and its titles.
// Pushes two windows; the caller closes both.
#pragma once
#include "windesign/winparams.h"

void openwinpreview(const WinParams& p);
