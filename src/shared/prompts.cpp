/*
 * Draws the row 25 status lines and the small dialogs the designers share, and reads the keys that
 * answer them. The warning, help and clear dialogs each open a window, wait for the answer and
 * close it again before returning. Closing is not relied on for row 25: after a key prompt has
 * overwritten it, anykey puts back the menu's line and edithelp the form's.
 */
#include "shared/prompts.h"

#include "shared/sharedstate.h"
#include "console/crt.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

const char* const errmsg[15] = {
    "",
    "Row must be 1 or greater!",
    "Row must be less than 22!",
    "Rows must be 3 or greater!",
    "Row + Rows must be less than 25!",
    "Col must be 3 or greater!",
    "Col must be less than 76!",
    "Cols must be 3 or greater!",
    "Col + Cols must be less than 78!",
    "Invalid Start Position!",
    "Invalid Item Count!",
    "Invalid Current Position!",
    "Invalid Bar Type!",
    "First Letter On must be 0 or 1!",
    "Live Item can not be null!",
};

namespace {

std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

// Read one key and throw it away, both codes of an extended key.
void discardkey() {
  // A scan code left unread would be taken as the next key pressed.
  if (ReadKey() == 0) ReadKey();
}

void pressanykey() {
  // 21 + 28 + 20 = 69 characters, as long as the status lines, so it covers whichever one is
  // showing.
  centerat(25, 1, 80, blanks(21) + "Press any key to continue..." + blanks(20), attr(14, 7));
}

}  // namespace

void statusmenu() {
  centerat(25, 1, 80, blanks(8) + "Use arrow keys to change selection - Return to select" + blanks(8),
           attr(0, 7));
}

void statusform() {
  centerat(25, 1, 80, blanks(23) + "F1 - Help    Esc - Exit" + blanks(23), attr(0, 7));
}

void statussave() {
  centerat(25, 1, 80, "F1 - Help    F2 - Save with names as shown    Esc - Exit with no save",
           attr(0, 7));
}

void anykey() {
  pressanykey();
  discardkey();
  statusmenu();
}

void warning(int16 n) {
  openwin(10, 20, 7, 40, attr(15, 4), attr(15, 4), 2, attr(8, 0), 1, 1);
  titlewin(2, attr(15, 4), " WARNING ");
  // A number outside 1..14 shows an empty line instead of indexing past the table.
  centerwin(2, n >= 1 && n <= 14 ? errmsg[n] : "");
  centerwin(3, "View and Save will not be available.");
  centerwin(4, "Recheck data at this time [Y / N]?");
  // Y clears the flag so the loop in control goes on; N leaves it as the caller set it.
  if (yesno()) sh.doneflag = false;
  closewin();
}

void edithelp() {
  openwin(10, 10, 6, 64, attr(0, 2), attr(0, 2), 2, attr(8, 0), 1, 1);
  titlewin(2, attr(15, 2), " EDIT Menu Commands ");
  // The first arrow is made a std::string so that each + after it joins text.
  writewin(1, 6, std::string(1, char(27)) + " - Cursor Left." + blanks(14) + char(26) +
                     " - Cursor Right.");
  writewin(2, 6, std::string(1, char(24)) + " - Back Up One Field." + blanks(8) + char(25) +
                     " - Advance One Field.");
  writewin(3, 2, "  Bks - Erase Character Left    Del - Erase Character Under.");
  centerwin(4, "  Ins - Toggle Insert On/Off.");
  pressanykey();
  discardkey();
  closewin();
  statusform();
}

bool askclear(const std::string& what) {
  openwin(11, 21, 7, 40, attr(15, 4), attr(15, 4), 2, attr(8, 0), 1, 1);
  titlewin(2, attr(15, 4), " WARNING ");
  centerwin(2, "All " + what + " parameters will be");
  centerwin(3, "cleared to 0.");
  centerwin(4, "Continue [Y / N] ?");
  bool yes = yesno();
  closewin();
  return yes;
}

bool yesno() {
  for (;;) {
    // Setting bit 0x20 folds case: 'Y' (0x59) becomes 'y' (0x79). Any other key, Esc included, is
    // ignored and the loop reads again.
    char c = char(dosreadchar() | 0x20);
    if (c == 'y') return true;
    if (c == 'n') return false;
  }
}
