/*
 * Paints five demonstration screens with the library's own drawing calls and lists them for the
 * caller to save as pictures. Each draw function sets up its own Fresh before it draws and hands
 * back the finished screen as a Frame, so none builds on what another left behind. The list holds
 * only function pointers, so nothing is drawn until a caller runs an entry's draw.
 */
#include "gallery.h"

#include <string>

#include "console/consolestate.h"
#include "support/fresh.h"
#include "support/headless/headless.h"
#include "winlib/screen.h"
#include "winlib/vmenu.h"
#include "winlib/windows.h"

namespace {

std::string num(int n) { return std::to_string(n); }

// A background of dotted cells, so that a shadow that only changes colours shows.
void dotted() {
  for (int r = 1; r <= 25; ++r) writeat(int16(r), 1, std::string(80, '\xFA'), attr(7, 1));
}

Frame borders() {
  Fresh f;
  fillbox(1, 1, 25, 80, ' ', attr(7, 0));
  writeat(1, 2, "The 17 border types, 0 to 16 (frame 15 on 1, text 14 on 1)", attr(15, 0));
  for (int t = 0; t < kBorderTypes; ++t) {
    // Six windows to a band, stepped 7 rows and 13 columns, which leaves one blank cell between 6
    // x 12 windows. Type 16 lands at row 17, column 54.
    int row = 3 + (t / 6) * 7, col = 2 + (t % 6) * 13;
    drawwin(int16(row), int16(col), 6, 12, attr(14, 1), attr(15, 1), int16(t), 0, 0, 0);
    writeat(int16(row + 2), int16(col + 3), "type " + num(t), attr(14, 1));
  }
  return screen();
}

Frame shadows() {
  Fresh f;
  dotted();
  writeat(1, 2, " Shadow types 0 to 10 (shadow attribute 8 on 0): odd left, even right ", attr(15, 0));
  for (int t = 0; t <= 10; ++t) {
    // The wider step leaves 2 rows and 5 columns free between 5 x 14 windows, and column 4 leaves
    // room at the left edge, so shadows on either side have space.
    int row = 3 + (t / 4) * 7, col = 4 + (t % 4) * 19;
    drawwin(int16(row), int16(col), 5, 14, attr(14, 1), attr(15, 1), 1, attr(8, 0), int16(t), 0);
    writeat(int16(row + 2), int16(col + 3), "shadow " + num(t), attr(14, 1));
  }
  return screen();
}

Frame titles() {
  Fresh f;
  fillbox(1, 1, 25, 80, ' ', attr(7, 0));
  writeat(1, 2, "The six title positions of titlewin, on one window", attr(15, 0));
  openwin(4, 10, 17, 60, attr(14, 1), attr(15, 1), 2, attr(8, 0), 2, 0);
  // The empty first entry lets the position, which starts at 1, index its own name.
  const char* names[] = {"", "1 top left", "2 top centre", "3 top right", "4 bottom left", "5 bottom centre",
                         "6 bottom right"};
  for (int p = 1; p <= 6; ++p) titlewin(int16(p), attr(15, 4), std::string(" ") + names[p] + " ");
  centerwin(8, "titlewin(pos, attr, title)");
  return screen();
}

Frame bars() {
  Fresh f;
  fillbox(1, 1, 25, 80, ' ', attr(7, 0));
  writeat(1, 2, "The four bar types of a vertical menu, 0 to 3 (item 2 highlighted)", attr(15, 0));
  for (int b = 0; b <= 3; ++b) {
    int col = 2 + b * 20;
    openwin(4, int16(col), 8, 18, attr(7, 1), attr(15, 1), 1, 0, 0, 0);
    titlewin(2, attr(15, 4), " bartype " + num(b) + " ");
    vmenurec m;
    m.item[1] = "Open";
    m.item[2] = "Save";
    m.item[3] = "Quit";
    m.itemcount = 3, m.startpos = 2, m.curntpos = 2;
    // One character per item, in item order: 101 would make Save inactive.
    m.liveitem = "111";
    m.hlattr = attr(0, 7), m.flattr = attr(14, 1), m.noattr = attr(8, 1);
    m.bartype = int16(b), m.flon = true;
    // The exception ends the menu's wait for a key. Catching it inside the loop keeps the menu on
    // screen and lets the next bar type be drawn.
    try {
      makevmenu(m);  // draws, then waits for a key the script does not have
    } catch (const ScriptDone&) {
    }
  }
  return screen();
}

Frame mono() {
  Fresh f(true);
  fillbox(1, 1, 25, 80, '\xB0', attr(7, 0));
  openwin(4, 15, 14, 50, attr(7, 0), attr(15, 0), 2, attr(7, 0), 2, 0);
  titlewin(2, attr(0, 7), " On a monochrome adapter ");
  writeat(7, 20, "normal text        attr(7, 0)", attr(7, 0));
  writeat(8, 20, "bright text        attr(15, 0)", attr(15, 0));
  writeat(9, 20, "reverse text       attr(0, 7)", attr(0, 7));
  writeat(10, 20, "underlined text    attr(1, 0)", attr(1, 0));
  // 23 is foreground 7 plus 16, which asks for blinking.
  writeat(11, 20, "blinking text      attr(23, 0)", attr(23, 0));
  writeat(12, 20, "any other colours  attr(14, 1)", attr(14, 1));
  return screen();
}

}  // namespace

const std::vector<GalleryShot>& galleryshots() {
  // The last field has no spaces because the SVG holds one element per glyph and none for a space:
  // "type 16" is found as type16.
  static const std::vector<GalleryShot> shots = {
      {"library-borders.svg", "The library's 17 border types", borders, "type16"},
      {"library-shadows.svg", "The library's shadow types", shadows, "shadow10"},
      {"library-titles.svg", "The six title positions", titles, "6bottomright"},
      {"library-bars.svg", "The four bar types of a vertical menu", bars, "bartype3"},
      {"library-mono.svg", "A window on a monochrome adapter", mono, "reversetext"},
  };
  return shots;
}
