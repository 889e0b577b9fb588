// Opening a saved design in the real binary: a menu saved, the program
// quit, started again with --open, and the preview shows the same cells;
// a bad file is named on standard error and the terminal is not touched.
#include <gtest/gtest.h>

#include "tmux/journeys.h"

namespace {

using namespace journeys;

// The menu preview with its bar on the first item (row 6).
bool previewshown(const Grid& g) {
  // The window sits at row 5, column 10, 10 rows by 40 columns: inside the frame a row starts at
  // column 11 and is 38 cells wide, and the bottom row is 5 + 10 - 1 = 14.
  return find(g, "Open").row == 6 && spanbg(g, 6, 11, 38) == kGrey && find(g, "Esc").row == 14;
}

TEST(TmuxOpen, SaveQuitOpenAndViewTheSameMenu) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
  ASSERT_TRUE(openwindowform(t)) << t.screen();
  std::vector<std::string> window = examplewindow();
  window[0] = "0";  // a black screen: the files do not carry the background
  fill(t, window);
  t.keys("Escape");
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  t.keys("Right");
  ASSERT_TRUE(t.waitfor("Edit Menu Parameters")) << t.screen();
  t.keys("Enter");
  ASSERT_TRUE(t.waitfor("Item[15]:")) << t.screen();
  // Twelve empty strings after the three names bring the entries to fifteen, one for each item up
  // to Item[15], so "3" is the first value past the items.
  fill(t, {"Open", "Save", "Quit", "", "", "", "", "", "", "", "", "", "", "", "",
           "3", "1", "", "101", "1", "1", "0", "7", "15", "1", "8"});
  // The last digit is typed apart and waited for on the screen, so that Escape cannot leave the
  // form before it is taken.
  t.text("1");
  ASSERT_TRUE(t.waitfor("Fore:   8  Back: 1")) << t.screen();
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Item[15]:")) << t.screen();
  t.keys("Up Enter");  // View Current Menu
  ASSERT_TRUE(waituntil(t, previewshown)) << t.screen();
  const Grid before = grid(t);
  t.keys("Escape");
  ASSERT_TRUE(t.waitfor("Clear Menu Parameters")) << t.screen();
  // The preview was reached from View, so the bar is still there: two Downs pass Edit and stop on
  // Save.
  t.keys("Down Down Enter");  // Save Menu Parameters, then Pascal
  ASSERT_TRUE(t.waitfor("Pascal")) << t.screen();
  t.keys("Down Enter");
  ASSERT_TRUE(t.waitfor("Procedure Name:")) << t.screen();
  t.text("mainrec");
  t.keys("Enter");
  t.text("mainmenu");
  t.keys("Enter");
  t.text("menu1");
  t.keys("F2");
  ASSERT_TRUE(t.waitfor("CODE APPENDED TO MENU1.PAS FILE")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.waitgone("CODE GENERATED")) << t.screen();
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Clear Menu Parameters")) << t.screen();
  quitfrombar(t);
  // Read only after the program has ended; these bytes are also the yardstick for the file at the
  // end of the second run.
  const std::string saved = readfile(t.dir() + "/menu1.pas");
  ASSERT_NE(saved.find("  openwin(5,10,10,40,attr(14,1),attr(15,1),2,attr(8,0),2,1);\r\n"),
            std::string::npos) << saved;

  TmuxSession::Options o;
  o.args = {"--open", "menu1.pas"};
  // The second session has a directory of its own, so the file must be copied there before the
  // program looks for the bare name.
  o.setup = "cp " + shellquote(t.dir() + "/menu1.pas") + " .";
  TmuxSession u(o);
  ASSERT_TRUE(startmain(u)) << u.screen() << u.stderrtext();
  u.keys("Down Right");
  // With no design the pull-down drops on Clear, its only live item. A bar resting on Edit shows
  // that the menu was loaded.
  ASSERT_TRUE(waituntil(u, [](const Grid& g) {
    Place p = find(g, "Edit Menu Parameters");
    return p.found() && spanlook(g, p.row, 30, 23) == lk(kBlack, kGrey);
  })) << u.screenansi();
  EXPECT_EQ(firstlook(grid(u), "View Current Menu"), lk(kWhite, kBlue)) << "live at once";
  u.keys("Up Enter");
  ASSERT_TRUE(waituntil(u, previewshown)) << u.screen();
  const Grid after = grid(u);
  // Rows and columns count from 1. The first of the 2000 cells to differ ends the test, and the
  // trace names its place.
  for (std::size_t r = 1; r <= 25; ++r)
    for (std::size_t c = 1; c <= 80; ++c) {
      SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(c));
      ASSERT_EQ(after[r][c].ch, before[r][c].ch) << u.screen();
      ASSERT_EQ(look(after[r][c]), look(before[r][c])) << u.screenansi();
    }
  u.keys("Escape");
  ASSERT_TRUE(u.waitfor("Clear Menu Parameters")) << u.screen();
  u.keys("Escape");
  ASSERT_TRUE(u.waitgone("Clear Menu Parameters")) << u.screen();
  quitfrombar(u);
  EXPECT_EQ(readfile(u.dir() + "/menu1.pas"), saved) << "opening does not write";
}

TEST(TmuxOpen, ABadFileIsNamedAndTheTerminalIsLeftAlone) {
  NEED_TMUX();
  TmuxSession::Options o;
  o.args = {"--open", "menu1.pas"};
  // The doubled backslashes leave \r\n for the shell's printf, which writes one CR LF line without
  // any Openwin statement.
  o.setup = "printf 'procedure x;\\r\\n' > menu1.pas";
  TmuxSession t(o);
  ASSERT_TRUE(t.start());
  EXPECT_EQ(t.waitexit(), 2) << t.screen();
  EXPECT_EQ(t.stderrtext(),
            "quorvane: menu1.pas: no design in it: expected a menu program between two asterisk "
            "lines, or Openwin statements\n");
  EXPECT_EQ(t.screen().find_first_not_of(" \n"), std::string::npos) << t.screen();
  expectsane(t);
}

}  // namespace
