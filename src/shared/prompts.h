// Prompts both designers share: press-any-key, the warning window, the
// forms' help window, the Y/N answer, and the status lines of row 25.
#pragma once
#include <string>

#include "base/types.h"

extern const char* const errmsg[15];  // messages 1..14; [0] unused

void anykey();
void warning(int16 n);
void edithelp();
bool yesno();
// The Clear dialog: `what` ("window", "menu") names the parameters that go
// back to 0; true when the user answers Y.
bool askclear(const std::string& what);

// Row 25, centred between columns 1 and 80, 69 characters, black on grey.
void statusmenu();   // "Use arrow keys to change selection - Return to select"
void statusform();   // "F1 - Help    Esc - Exit"
void statussave();   // "F1 - Help    F2 - Save with names as shown    Esc - Exit with no save"
