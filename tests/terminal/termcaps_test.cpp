// The capabilities read from real terminfo entries: bracketed paste is
// asked for only where the terminal knows it.
#define NCURSES_NOMACROS 1
#include "terminal/termcaps.h"

#include <gtest/gtest.h>

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The entry's capabilities; false when the system has no such entry.
bool capsfor(const char* term, TermCaps& t) {
  int fd = open("/dev/null", O_WRONLY);
  int err = 0;
  bool ok = setupterm(const_cast<char*>(term), fd, &err) == OK;
  if (ok) {
    t = TermCaps::fromterminfo();
    del_curterm(cur_term);
  }
  close(fd);
  return ok;
}

TEST(TermCaps, BracketedPasteOnlyWhereTheTerminalKnowsIt) {
  const std::string on = "\x1b[?2004h", off = "\x1b[?2004l";
  struct Case {
    const char* term;
    bool paste;
  };
  const std::vector<Case> cases = {
      {"xterm-256color", true},  // BE and BD in the entry
      {"tmux-256color", true},
      {"xterm-r6", true},        // no BE, but of the xterm family
      {"vt52", false},           // ESC [ is hold screen there
      {"vt100", false},
      {"linux", false},
      {"screen", false},
  };
  int tried = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    TermCaps t;
    if (!capsfor(c.term, t)) continue;
    ++tried;
    EXPECT_EQ(t.pasteon, c.paste ? on : "");
    EXPECT_EQ(t.pasteoff, c.paste ? off : "");
  }
  if (tried == 0) GTEST_SKIP() << "no terminfo entries";
}

}  // namespace
