/*
 * Holds the layout of the menu form and paints its fixed text. `menufields` tells `editform` which
 * bytes of the menu record each field edits, while `drawmenuform` opens the window and writes the
 * labels beside them. The two are tied only by their coordinates, so a field that moves needs its
 * label moved too.
 */
#include "menudesign/menuform.h"

#include <string>

#include "winlib/screen.h"
#include "winlib/windows.h"

// Characters 2 to 4 are the field's offset in MenuParams (042 for item 2, 616 for itemcount), so
// both layouts change together.
const fielddesc menufields[kMenuFieldCount] = {
    "S0011103400", "S0421104400", "S0831105400", "S1241106400", "S1651107400",  // items 1-5
    "S2061108400", "S2471109400", "S2881110400", "S3291111400", "S3701112400",  // items 6-10
    "S4111113400", "S4521114400", "S4931115400", "S5341116400", "S5751117400",  // items 11-15
    "I6167103030",  // itemcount
    "I6187104030",  // startpos
    "I6207105030",  // curntpos
    "S6386306150",  // liveitem
    "I6227107030",  // bartype
    "I6367208020",  // flon
    "I6246010030", "I6267110030",  // highlight fore, back
    "I6286012030", "I6307112030",  // first letter fore, back
    "I6326014030", "I6347114030",  // inactive fore, back
};

namespace {

struct Label {
  int16 row, col;
  const char* text;
};

const Label kRightLabels[] = {
    {3, 52, "Item Count:"},
    {4, 52, "Start Pos.:"},
    {5, 52, "Current Pos.:"},
    {6, 52, "Live Item:"},
    {7, 52, "Bar Type:"},
    {8, 52, "First Letter On:"},
    {9, 52, "Highlight Attribute"},
    {10, 54, "Fore:"}, {10, 65, "Back:"},
    {11, 52, "First Letter Attribute"},
    {12, 54, "Fore:"}, {12, 65, "Back:"},
    {13, 52, "Inactive Attribute"},
    {14, 54, "Fore:"}, {14, 65, "Back:"},
};

}  // namespace

void drawmenuform() {
  openwin(3, 1, 22, 80, attr(7, 1), attr(7, 1), 15, 0, 0, 0);
  for (int i = 1; i <= 15; ++i) {
    std::string n = std::to_string(i);
    // A blank before 1 to 9 keeps the brackets in line: "Item[ 1]:" above "Item[10]:".
    if (n.size() < 2) n = " " + n;
    writewin(int16(i + 2), 1, "Item[" + n + "]:");
  }
  for (const Label& l : kRightLabels) writewin(l.row, l.col, l.text);
}
