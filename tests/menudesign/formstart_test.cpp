// Where every form of the designers starts: on its remembered field, or on
// its first when the remembered one is no field of the form (a form that
// spun on such a field would never wait, and the test would time out).
#include <gtest/gtest.h>

#include "mdfixture.h"
#include "menudesign/menudesign.h"
#include "windesign/windesign.h"

namespace {

struct FormStart : MenuDesignTest {
  // The screen where a form waits for its first key, all windows closed after.
  Frame waitingscreen(void (*open)(), const char* keys) {
    initmenus();  // the language menu starts on Basic again
    f.keys(keys);
    EXPECT_FALSE(runs(open));  // waits in a field
    Frame s = screen();
    while (wl.wintop > 0) closewin();
    return s;
  }
};

TEST_F(FormStart, ARememberedFieldOutOfRangeStartsTheFormOnItsFirst) {
  struct Case {
    const char* form;
    void (*open)();
    const char* keys;  // what opens it from the step
    int16* curfield;
    int16 count;
  } cases[] = {
      {"window", editwin, "", &sh.wincurfield, 32},
      {"menu", editmenu, "", &sh.menucurfield, 27},
      {"Pascal save", savemenu, "Down Enter", &sh.pascurfield, 3},
      {"Basic save", savemenu, "Enter", &sh.bascurfield, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    *c.curfield = 1;
    const Frame first = waitingscreen(c.open, c.keys);
    ASSERT_TRUE(first.cursorvisible);
    for (int16 bad : {int16(0), int16(-3), int16(c.count + 1), int16(999)}) {
      SCOPED_TRACE(bad);
      *c.curfield = bad;
      EXPECT_EQ(waitingscreen(c.open, c.keys), first);
      EXPECT_EQ(*c.curfield, 1);
    }
  }
}

}  // namespace
