// The window designer of the real binary in a real terminal: a window
// typed into the form, the help window, the preview, both saves and the
// file they leave; and a form that fails its check.
#include <gtest/gtest.h>

#include <filesystem>

#include "tmux/journeys.h"

namespace {

using namespace journeys;

// The language window under the Windows pull-down: Basic on row 9,
// Pascal on row 10, the bar across columns 13 to 25.
bool languagebaron(const Grid& g, const std::string& item) {
  Place p = find(g, item);
  return p.found() && p.row >= 9 && spanlook(g, p.row, 13, 13) == lk(kBlack, kGrey);
}

TEST(TmuxWinDesign, TypeTheWindowGetHelpViewItSaveBasicThenPascal) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
  ASSERT_TRUE(openwindowform(t)) << t.screen();
  ASSERT_TRUE(waitcursor(t, 31, 6)) << cursorat(t);  // the first field, under edit
  Grid g = grid(t);
  EXPECT_NE(t.row(25).find(kFormHint), std::string::npos) << t.screen();
  EXPECT_EQ(cells(g, 6, 31, 3), "   ") << "0 shows empty under edit";
  EXPECT_EQ(spanbg(g, 6, 31, 3), kGrey);
  EXPECT_EQ(cells(g, 7, 31, 3), "  0");
  EXPECT_EQ(spanlook(g, 7, 31, 3), lk(kWhite, kBlue));

  fill(t, examplewindow());
  ASSERT_TRUE(waitcursor(t, 46, 16)) << cursorat(t) << "\n" << t.screen();  // title 6
  g = grid(t);
  EXPECT_EQ(cells(g, 8, 14, 16), "Starting Column:") << t.screen();
  EXPECT_EQ(cells(g, 8, 31, 3), " 10");
  EXPECT_EQ(cells(g, 10, 31, 3), " 40");
  EXPECT_EQ(cells(g, 8, 46, 4), "Main");
  EXPECT_EQ(spanlook(g, 8, 46, 4), lk(kWhite, kBlue));
  EXPECT_EQ(cells(g, 14, 46, 3), "Esc");

  // F1: the help window over the form, then back on the same field.
  t.keys("F1");
  ASSERT_TRUE(t.waitfor("EDIT Menu Commands")) << t.screen();
  ASSERT_TRUE(t.waitfor(kAnyKey)) << t.screen();
  g = grid(t);
  EXPECT_NE(t.screen().find("← - Cursor Left.              → - Cursor Right."), std::string::npos)
      << t.screen();
  EXPECT_NE(t.screen().find("↑ - Back Up One Field.        ↓ - Advance One Field."),
            std::string::npos);
  EXPECT_EQ(lookof(g, "Bks - Erase Character Left    Del - Erase Character Under."),
            lk(kBlack, kGreen));
  EXPECT_EQ(lookof(g, "Ins - Toggle Insert On/Off."), lk(kBlack, kGreen));
  EXPECT_EQ(lookof(g, " EDIT Menu Commands "), lk(kWhite, kGreen));
  EXPECT_EQ(lookof(g, kAnyKey), lk(kYellow, kGrey));
  EXPECT_EQ(find(g, "EDIT Menu Commands").row, 10);
  t.keys("Space");
  ASSERT_TRUE(t.waitgone("EDIT Menu Commands")) << t.screen();
  ASSERT_TRUE(waitcursor(t, 46, 16)) << cursorat(t);
  EXPECT_NE(t.row(25).find(kFormHint), std::string::npos) << t.screen();
  EXPECT_NE(t.screen().find("Text foreground color:  14"), std::string::npos) << t.screen();
  EXPECT_NE(t.screen().find("Border background color:   1         5. Esc"), std::string::npos);

  // Esc: the check passes; View and Save are live now.
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Screen background color:")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  g = grid(t);
  EXPECT_EQ(firstlook(g, "View Current Window"), lk(kWhite, kBlue)) << t.screenansi();
  EXPECT_EQ(lookof(g, "iew Current Window"), lk(kGrey, kBlue));
  EXPECT_EQ(lookof(g, "ave Window Parameters"), lk(kGrey, kBlue));
  EXPECT_EQ(t.query("#{cursor_flag}"), "0");

  // View: the window on a blue screen, zoomed open, with its titles.
  t.keys("Up Enter");
  ASSERT_TRUE(t.waitfor("This is text.")) << t.screen();
  ASSERT_TRUE(t.waitfor(kAnyKey)) << t.screen();
  g = grid(t);
  EXPECT_EQ(cells(g, 5, 10, 40), "╔" + repeat("═", 17) + "Main" + repeat("═", 17) + "╗")
      << t.screen();
  EXPECT_EQ(cells(g, 14, 10, 40), "╚" + repeat("═", 18) + "Esc" + repeat("═", 17) + "╝");
  for (int r = 6; r <= 13; ++r) EXPECT_EQ(cells(g, r, 10, 1) + cells(g, r, 49, 1), "║║") << r;
  EXPECT_EQ(find(g, "This is text.").row, 10);
  EXPECT_EQ(find(g, "This is text.").col, 24);
  EXPECT_EQ(lookof(g, "This is text."), lk(kYellow, kBlue));
  EXPECT_EQ(lookof(g, "Main"), lk(kWhite, kRed));
  EXPECT_EQ(lookof(g, "Esc"), lk(kYellow, kBlue));
  EXPECT_EQ(spanlook(g, 5, 10, 17), lk(kWhite, kBlue));  // the frame
  EXPECT_EQ(spanbg(g, 5, 1, 9), kBlue) << "the screen behind";
  EXPECT_EQ(spanbg(g, 25, 1, 5), kBlue);
  EXPECT_EQ(lookof(g, kAnyKey), lk(kYellow, kGrey));
  EXPECT_EQ(t.screen().find("Vertical Menus"), std::string::npos) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.waitgone("This is text.")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    Place p = find(shown, "View Current Window");
    return p.found() && spanlook(shown, p.row, 7, 25) == lk(kBlack, kGrey);
  })) << t.screenansi();
  EXPECT_NE(t.screen().find("Vertical Menus"), std::string::npos) << t.screen();

  // Save in Basic, the first choice of the language menu.
  t.keys("Down Down Enter");
  ASSERT_TRUE(t.waitfor("Pascal")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return languagebaron(shown, "Basic"); }))
      << t.screenansi();
  t.keys("Enter");
  ASSERT_TRUE(t.waitfor("CODE APPENDED TO WINDOWS.TXT FILE")) << t.screen();
  ASSERT_TRUE(t.waitfor(kAnyKey)) << t.screen();
  g = grid(t);
  EXPECT_EQ(lookof(g, " CODE APPENDED TO WINDOWS.TXT FILE "), lk(kYellow, kGreen));
  EXPECT_EQ(lookof(g, " CODE GENERATED "), lk(kWhite, kGreen));
  EXPECT_EQ(find(g, "CODE APPENDED").row, 19);
  t.keys("Space");
  ASSERT_TRUE(t.waitgone("CODE GENERATED")) << t.screen();
  ASSERT_TRUE(t.waitgone("Pascal")) << t.screen();

  // Save again, in Pascal: the language menu opens on Basic, the last choice.
  t.keys("Enter");
  ASSERT_TRUE(t.waitfor("Pascal")) << t.screen();
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return languagebaron(shown, "Basic"); }))
      << t.screenansi();
  t.keys("Down");
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) { return languagebaron(shown, "Pascal"); }))
      << t.screenansi();
  t.keys("Enter");
  ASSERT_TRUE(t.waitfor("CODE APPENDED TO WINDOWS.TXT FILE")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.waitgone("CODE GENERATED")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();

  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Edit Window Parameters")) << t.screen();
  quitfrombar(t);

  EXPECT_EQ(readfile(t.dir() + "/windows.txt"),
            crlf({"CALL Openwin(5,10,10,40,FNAttr(14,1),FNAttr(15,1),2,FNAttr(8,0),2,1)",
                  "CALL Titlewin(2,FNAttr(15,4),\"Main\")", "CALL Titlewin(5,FNAttr(14,1),\"Esc\")",
                  "Openwin(5,10,10,40,Attr(14,1),Attr(15,1),2,Attr(8,0),2,1);",
                  "Titlewin(2,Attr(15,4),'Main');", "Titlewin(5,Attr(14,1),'Esc');"}));
}

TEST(TmuxWinDesign, FreshFormFailsItsCheckRecheckThenLeaveWithViewInactive) {
  NEED_TMUX();
  TmuxSession t;
  ASSERT_TRUE(startmain(t)) << t.screen() << t.stderrtext();
  ASSERT_TRUE(openwindowform(t)) << t.screen();
  t.keys("Escape");
  ASSERT_TRUE(t.waitfor("Recheck data at this time [Y / N]?")) << t.screen();
  Grid g = grid(t);
  EXPECT_EQ(find(g, "Cols must be 3 or greater!").row, 12) << t.screen();
  EXPECT_NE(t.screen().find("View and Save will not be available."), std::string::npos);
  EXPECT_EQ(lookof(g, " WARNING "), lk(kWhite, kRed));
  EXPECT_EQ(find(g, " WARNING ").row, 10);
  EXPECT_EQ(lookof(g, "Cols must be 3 or greater!"), lk(kWhite, kRed));

  // x is no answer; y goes back to editing, on the first field.
  t.keys("x y");
  ASSERT_TRUE(t.waitgone("WARNING")) << t.screen();
  ASSERT_TRUE(waitcursor(t, 31, 6)) << cursorat(t) << "\n" << t.screen();
  EXPECT_NE(t.screen().find("Screen background color:"), std::string::npos) << t.screen();

  // Esc again, and N: the form closes with View and Save still inactive.
  t.keys("Escape");
  ASSERT_TRUE(t.waitfor("Cols must be 3 or greater!")) << t.screen();
  t.keys("n");
  ASSERT_TRUE(t.waitgone("WARNING")) << t.screen();
  ASSERT_TRUE(t.waitfor(kMenuHint)) << t.screen();
  g = grid(t);
  EXPECT_EQ(lookof(g, "View Current Window"), lk(kBlack, kBlue)) << t.screenansi();
  EXPECT_EQ(lookof(g, "Save Window Parameters"), lk(kBlack, kBlue));
  EXPECT_EQ(t.screen().find("Screen background color:"), std::string::npos) << t.screen();
  t.keys("Up");  // wraps past the inactive View to Clear
  ASSERT_TRUE(waituntil(t, [](const Grid& shown) {
    Place p = find(shown, "Clear Window Parameters");
    return p.found() && spanlook(shown, p.row, 7, 25) == lk(kBlack, kGrey);
  })) << t.screenansi();
  t.keys("Right");  // and the menu side stays down
  ASSERT_TRUE(t.waitfor("Clear Menu Parameters")) << t.screen();
  EXPECT_EQ(lookof(grid(t), "Edit Menu Parameters"), lk(kBlack, kBlue)) << t.screenansi();
  t.keys("Escape");
  ASSERT_TRUE(t.waitgone("Clear Menu Parameters")) << t.screen();
  quitfrombar(t);
  EXPECT_FALSE(std::filesystem::exists(t.dir() + "/windows.txt"));
}

}  // namespace
