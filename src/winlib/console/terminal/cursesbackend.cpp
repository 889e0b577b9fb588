#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include "winlib/console/terminal/cursesbackend.h"

#include <curses.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "winlib/console/terminal/cp437.h"
#include "winlib/console/terminal/termlocale.h"
#include "winlib/console/terminal/termsignals.h"

namespace {

// A string capability of the terminal, empty when it has none.
std::string capability(const char* name) {
  char* s = tigetstr(name);
  if (!s || s == reinterpret_cast<char*>(-1)) return "";
  return s;
}

// Bytes straight to the terminal, past curses' buffer.
void rawwrite(const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    ssize_t n = write(STDOUT_FILENO, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += std::size_t(n);
  }
}

// A capability without its padding marks ($<5>), for writing it raw.
std::string unpadded(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
      std::size_t j = s.find('>', i);
      if (j != std::string::npos) {
        i = j;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

}  // namespace

std::unique_ptr<CursesBackend> CursesBackend::open(std::string& error) {
  std::unique_ptr<CursesBackend> b(new CursesBackend());
  if (!b->start(error)) return nullptr;
  return b;
}

CursesBackend::~CursesBackend() { restore(); }

bool CursesBackend::start(std::string& error) {
  const char* term = std::getenv("TERM");
  if (!term || !*term) {
    error = "the terminal type is not known (TERM is not set)";
    return false;
  }
  struct termios original {};
  if (tcgetattr(STDIN_FILENO, &original) != 0) {
    error = "cannot read the terminal's settings";
    return false;
  }
  utf8_ = useutf8locale();
  installsignals();  // before curses, so that it leaves these signals to us
  setemergencyrestore("", original);
  SCREEN* s = newterm(nullptr, stdout, stdin);
  if (!s) {
    removesignals();
    tcsetattr(STDIN_FILENO, TCSANOW, &original);
    error = std::string("cannot drive a terminal of type \"") + term + "\"";
    return false;
  }
  set_term(s);
  if (capability("cup").empty()) {
    // A terminal that cannot place the cursor cannot show a screen.
    endwin();
    delscreen(s);
    removesignals();
    tcsetattr(STDIN_FILENO, TCSANOW, &original);
    error = std::string("a terminal of type \"") + term + "\" cannot show a full screen";
    return false;
  }
  active_ = true;

  raw();
  noecho();
  nonl();
  // No meta(): its sequence would make xterm send Alt as an eighth bit
  // instead of an Esc prefix, and leave it so.
  intrflush(stdscr, FALSE);
  typeahead(-1);  // never cut an update short because keys are waiting
  scrollok(stdscr, FALSE);
  leaveok(stdscr, TRUE);
  // Raw, except that Ctrl+C still interrupts and Ctrl+Z still suspends;
  // Ctrl+\, Ctrl+S, Ctrl+Q and Ctrl+V arrive as keys.
  struct termios t {};
  if (tcgetattr(STDIN_FILENO, &t) == 0) {
    t.c_lflag |= ISIG;
    t.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    t.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
    t.c_cc[VQUIT] = _POSIX_VDISABLE;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &t);
  }
  def_prog_mode();

  const char* nocolour = std::getenv("NO_COLOR");
  bool colourok = has_colors() && !(nocolour && *nocolour);
  if (colourok && start_color() == OK) {
    depth_ = depthfor(COLORS, false);
    use_default_colors();  // the margins round a centred screen stay the terminal's own
  } else {
    depth_ = Depth::Mono;
  }

  setstyle_ = capability("Ss");
  resetstyle_ = capability("Se");
  if (!setstyle_.empty() && resetstyle_.empty()) resetstyle_ = "\x1b[0 q";
  for (const TerminfoKey& k : terminfokeys()) {
    std::string seq = capability(k.cap);
    if (!seq.empty()) keys_.learn(seq, k.key);
  }
  bell_ = unpadded(capability("bel"));
  if (bell_.empty()) bell_ = unpadded(capability("flash"));
  escms_ = escdelayms(std::getenv("ESCDELAY"));
  for (int b = 0; b < 256; ++b) glyphok_[b] = utf8_ && wcwidth(wchar_t(cp437glyph(byte(b)))) == 1;

  setemergencyrestore(unpadded(capability("sgr0") + capability("cnorm") + capability("rmcup") + resetstyle_),
                      original);
  measure();
  full_ = true;
  return true;
}

void CursesBackend::measure() {
  struct winsize ws {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
      (ws.ws_row != LINES || ws.ws_col != COLS))
    resize_term(ws.ws_row, ws.ws_col);
  rows_ = LINES;
  cols_ = COLS;
  toosmall_ = rows_ < 25 || cols_ < 80;
  offrow_ = toosmall_ ? 0 : (rows_ - 25) / 2;
  offcol_ = toosmall_ ? 0 : (cols_ - 80) / 2;
}

void CursesBackend::present(const Frame& f) {
  want_ = f;
  anyframe_ = true;
  draw();
}

short CursesBackend::pairfor(int fg, int bg) {
  int k = fg << 8 | bg;
  auto it = pairs_.find(k);
  if (it != pairs_.end()) return it->second;
  // Pairs go into a character's attribute bits, which hold 255 of them.
  if (nextpair_ >= COLOR_PAIRS || nextpair_ > 255) return 0;
  init_pair(nextpair_, short(fg), short(bg));
  pairs_[k] = nextpair_;
  return nextpair_++;
}

void CursesBackend::putcell(int row, int col, byte ch, byte a) {
  CellStyle s = cellstyle(a, depth_);
  attr_t at = A_NORMAL;
  if (s.bold) at |= A_BOLD;
  if (s.blink) at |= A_BLINK;
  if (s.underline) at |= A_UNDERLINE;
  if (s.reverse) at |= A_REVERSE;
  if (s.invisible) ch = ' ';
  short pair = s.fg >= 0 ? pairfor(s.fg, s.bg) : 0;
  int y = offrow_ + row, x = offcol_ + col;
  if (glyphok_[ch]) {
    wchar_t w[2] = {wchar_t(cp437glyph(ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, w, at, pair, nullptr);
    mvwadd_wch(stdscr, y, x, &cc);
  } else {
    PlainGlyph g = cp437plain(ch);
    chtype c = g.acs ? NCURSES_ACS(g.acs) : chtype(byte(g.ascii));
    mvwaddch(stdscr, y, x, c | at | COLOR_PAIR(pair));
  }
}

void CursesBackend::showcursor(bool visible, int style) {
  // Without a cursor-style capability the terminal's "very visible"
  // cursor stands in for the insert shape.
  int want = !visible ? 0 : (setstyle_.empty() && style == 2 ? 2 : 1);
  leaveok(stdscr, visible ? FALSE : TRUE);
  if (want != cursorshown_) {
    if (curs_set(want) == ERR && want == 2) curs_set(1);
    cursorshown_ = want;
    stylesent_ = -1;  // the visibility sequence may have reset the shape
  }
  stylewant_ = want && !setstyle_.empty() ? style : -1;
}

void CursesBackend::drawnotice() {
  char size[64];
  std::snprintf(size, sizeof size, "This one is %d x %d.", cols_, rows_);
  const std::string lines[] = {"Quorvane needs a terminal of at least", "80 columns x 25 lines.", size,
                               "Please make it larger."};
  int top = rows_ > 4 ? (rows_ - 4) / 2 : 0;
  for (int i = 0; i < 4 && top + i < rows_; ++i) {
    const std::string& l = lines[i];
    int len = int(l.size()) < cols_ ? int(l.size()) : cols_;
    int x = (cols_ - len) / 2;
    mvwaddnstr(stdscr, top + i, x, l.c_str(), len);
  }
}

void CursesBackend::draw() {
  if (!active_) return;
  if (full_) werase(stdscr);
  if (toosmall_) {
    if (full_) drawnotice();
    full_ = false;
    showcursor(false, 0);
  } else {
    if (anyframe_) {
      for (int i = 0; i < 2000; ++i) {
        byte ch = want_.cells[2 * i], at = want_.cells[2 * i + 1];
        if (full_ || ch != drawn_.cells[2 * i] || at != drawn_.cells[2 * i + 1]) putcell(i / 80, i % 80, ch, at);
      }
      drawn_ = want_;
    }
    full_ = false;
    bool visible = anyframe_ && want_.cursorvisible;
    if (visible) wmove(stdscr, offrow_ + want_.cursorrow, offcol_ + want_.cursorcol);
    showcursor(visible, cursorstyle(want_.cursorstart));
  }
  wnoutrefresh(stdscr);
  doupdate();
  // Curses has no call for the cursor's shape; the sequence goes out
  // straight after the update it belongs to.
  if (stylewant_ >= 0 && stylewant_ != stylesent_) {
    if (const char* seq = tiparm(setstyle_.c_str(), stylewant_)) rawwrite(seq);
    stylesent_ = stylewant_;
    styled_ = true;
  }
}

std::int64_t CursesBackend::nowus() {
  struct timespec ts {};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void CursesBackend::readinput(bool& hangup) {
  char buf[4096];
  ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
  if (n > 0) {
    keys_.feed(std::string_view(buf, std::size_t(n)));
    if (keys_.holding()) escdeadline_ = nowus() + std::int64_t(escms_) * 1000;
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    hangup = true;  // the terminal is gone
  }
}

void CursesBackend::handlenotes() {
  if (tsig.terminate) {
    int sig = tsig.terminate;
    restore();
    std::fflush(nullptr);
    std::exit(128 + sig);
  }
  if (tsig.suspend) {
    leave();
    stopself();
    comeback();
  }
  if (tsig.resumed || tsig.resized) {
    // After a resize, or a stop and continue we did not see coming (the
    // shell may have changed the modes meanwhile): all over again.
    if (tsig.resumed) reset_prog_mode();
    tsig.resumed = 0;
    tsig.resized = 0;
    measure();
    clearok(curscr, TRUE);
    full_ = true;
    cursorshown_ = stylesent_ = -1;
    draw();
  }
}

void CursesBackend::wait(std::int64_t us, std::vector<Key>& out) {
  if (!active_) {  // the terminal is the user's again: no keys, only time
    usleep(useconds_t(us < 0 || us > 100000 ? 100000 : us));
    return;
  }
  std::int64_t end = us < 0 ? -1 : nowus() + us;
  for (bool first = true;; first = false) {
    handlenotes();
    if (keys_.holding() && nowus() >= escdeadline_) keys_.expire();
    std::vector<Key> got = keys_.take();
    if (!got.empty()) {
      out.insert(out.end(), got.begin(), got.end());
      return;
    }
    std::int64_t now = nowus();
    std::int64_t left = end < 0 ? -1 : end - now;
    if (end >= 0 && left <= 0 && !first) return;
    if (end >= 0 && left < 0) left = 0;
    if (keys_.holding()) {
      std::int64_t esc = escdeadline_ > now ? escdeadline_ - now : 0;
      left = left < 0 || esc < left ? esc : left;
    }
    struct timespec ts {};
    ts.tv_sec = left / 1000000;
    ts.tv_nsec = long(left % 1000000) * 1000;
    struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakefd(), POLLIN, 0}};
    int r = ppoll(fds, fds[1].fd >= 0 ? 2 : 1, left < 0 ? nullptr : &ts, nullptr);
    if (r < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].fd >= 0 && fds[1].revents) drainwake();
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
      bool hangup = (fds[0].revents & POLLNVAL) != 0;
      if (!hangup) readinput(hangup);
      if (hangup) tsig.terminate = SIGHUP;
    }
  }
}

void CursesBackend::sound(int) {
  // One bell per tone: a terminal has no speaker to hold a pitch.
  if (!sounding_) bell();
  sounding_ = true;
}

void CursesBackend::bell() {
  if (active_) rawwrite(bell_);
}

void CursesBackend::leave() {
  if (styled_) rawwrite(resetstyle_);
  styled_ = false;
  stylesent_ = -1;
  curs_set(1);
  cursorshown_ = -1;
  endwin();
}

void CursesBackend::comeback() {
  tsig.resumed = 0;
  doupdate();  // curses takes the terminal back in our modes
  measure();
  clearok(curscr, TRUE);
  full_ = true;
  draw();
}

void CursesBackend::restore() {
  if (!active_) return;
  leave();
  active_ = false;
  removesignals();
}

void CursesBackend::errorline(const std::string& line) {
  std::string l;
  for (unsigned char c : line) l += (c < 32 || c == 127) ? '?' : char(c);
  l += '\n';
  std::size_t done = 0;
  while (done < l.size()) {
    ssize_t n = write(STDERR_FILENO, l.data() + done, l.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += std::size_t(n);
  }
}

void CursesBackend::exitprocess(int code) {
  restore();
  std::fflush(nullptr);
  std::exit(code);
}
