// Running a form: the keys that leave it, its rules with the warning's
// recheck, the check before editing, and the outcome it returns.
#include <gtest/gtest.h>

#include <array>

#include "shared/formrun.h"
#include "shared/sharedstate.h"
#include "support/full/freshall.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

namespace {

// Two integer fields; the rules want the first one not 0 (message 10).
std::array<byte, 4> rec;
const fielddesc kFields[] = {"I0010503030", "I0030504030"};
int checks = 0;
int16 firstnotzero() {
  ++checks;
  return rec[0] == 0 && rec[1] == 0 ? 10 : 0;
}

TEST(RunForm, OutcomeByTheWayTheFormIsLeft) {
  struct Case {
    const char* keys;
    byte first;        // the first field's value before
    bool savekey, checkfirst;
    formoutcome want;
    int checks;        // times the rules were asked
    int16 curfield;    // where the form was left
  } cases[] = {
      {"'5' Enter Esc", 0, false, false, formoutcome::passed, 1, 2},
      {"Esc 'N'", 0, false, false, formoutcome::failed, 1, 1},
      {"Esc 'Y' '7' Esc", 0, false, false, formoutcome::passed, 2, 1},
      {"F1 Space Down Esc", 3, false, false, formoutcome::passed, 1, 2},
      {"F2 PgDn Esc", 3, false, false, formoutcome::passed, 1, 1},  // no save key: they resume
      {"Down F2", 0, true, false, formoutcome::save, 0, 2},
      {"Esc", 0, true, false, formoutcome::passed, 0, 1},           // a save form without rules
      {"", 3, false, true, formoutcome::passed, 1, 1},              // checked, nothing typed
      {"'N'", 0, false, true, formoutcome::failed, 1, 1},
      {"'Y' '4' Esc", 0, false, true, formoutcome::passed, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FreshAll f;
    rec = {c.first, 0, 0, 0};
    checks = 0;
    int16 curfield = 1;
    openwin(3, 1, 22, 80, attr(7, 1), attr(7, 1), 15, 0, 0, 0);
    f.keys(c.keys);
    const formspec form{rec.data(), rec.size(), kFields, 2, curfield, byte(attr(15, 1)),
                        c.savekey};
    const formoutcome got = runform(form, c.savekey ? nullptr : firstnotzero, c.checkfirst);
    EXPECT_EQ(int(got), int(c.want));
    EXPECT_EQ(checks, c.checks);
    EXPECT_EQ(curfield, c.curfield);
    EXPECT_FALSE(sh.doneflag);
    EXPECT_TRUE(f.hb.scriptempty());
    EXPECT_EQ(wl.wintop, 1);  // the warning and help windows are gone
    closewin();
  }
}

}  // namespace
