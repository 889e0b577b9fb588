#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include "terminal/cursesbackend.h"

#include <curses.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <new>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "base/cp437.h"
#include "base/exitstatus.h"
#include "base/keycodes.h"
#include "terminal/smallnotice.h"
#include "terminal/startguard.h"
#include "terminal/termlocale.h"
#include "terminal/termsignals.h"
#include "terminal/trouble.h"
#include "terminal/writeall.h"

namespace {

// Curses keeps windows as large as it thinks the terminal is, gigabytes
// on a huge one, though it draws nothing here: while it starts it is told
// 80 x 24 (LINES and COLUMNS win over the terminal's own size); the real
// size is measured apart. The environment is put back afterwards.
class CursesSize {
 public:
  CursesSize() {
    keep("LINES", "24", lines_);
    keep("COLUMNS", "80", cols_);
  }
  ~CursesSize() {
    putback("LINES", lines_);
    putback("COLUMNS", cols_);
  }
  CursesSize(const CursesSize&) = delete;
  CursesSize& operator=(const CursesSize&) = delete;

 private:
  static void keep(const char* name, const char* value, std::optional<std::string>& was) {
    if (const char* v = std::getenv(name)) was = v;
    setenv(name, value, 1);
  }
  static void putback(const char* name, const std::optional<std::string>& was) {
    if (was) setenv(name, was->c_str(), 1);
    else unsetenv(name);
  }
  std::optional<std::string> lines_, cols_;
};

}  // namespace

std::unique_ptr<CursesBackend> CursesBackend::open(std::string& error, const HostOptions& host) {
  std::unique_ptr<CursesBackend> b(new CursesBackend());
  if (!b->start(error, host)) return nullptr;
  return b;
}

std::unique_ptr<Backend> openterminal(std::string& error, const HostOptions& host) {
  return CursesBackend::open(error, host);
}

CursesBackend::~CursesBackend() { restore(); }

bool CursesBackend::start(std::string& error, const HostOptions& host) {
  std::string term;
  if (!probe(term, error)) return false;
  if (host.original) original_ = *host.original;
  halt_ = host.halt;
  subject_ = host.subject;
  prefix_ = host.prefix;
  utf8_ = useutf8locale();
  installsignals(host.signals);  // before curses, so that it leaves these signals to us
  setemergencyrestore("", original_);
  if (sigsetjmp(startjump, 1)) {
    // Curses faulted while starting (short of memory, it may).
    disarmstart();
    if (active_ && write(STDOUT_FILENO, tsig.restorebytes, tsig.restorelen) < 0) {}
    active_ = false;
    removesignals();
    tcsetattr(STDIN_FILENO, TCSANOW, &original_);
    error = startfailure();
    return false;
  }
  armstart(original_, prefix_);
  bool ok = false;
  try {
    ok = takeover(term, host, error);
  } catch (...) {
    // Short of memory: what was changed is put back (curses' own leaving
    // only once the screen is ours: it may fault now, which lands above);
    // the caller says so.
    if (active_) {
      restore();
    } else {
      removesignals();
      tcsetattr(STDIN_FILENO, TCSANOW, &original_);
    }
    disarmstart();
    throw;
  }
  disarmstart();
  return ok;
}

bool CursesBackend::takeover(const std::string& term, const HostOptions& host, std::string& error) {
  out_.reserve(16384);  // room for leaving, whatever else runs out later
  if (!opencurses(term, error)) {
    removesignals();
    checked(tcsetattr(STDIN_FILENO, TCSANOW, &original_), "tcsetattr");
    return false;
  }
  setmodes(host.interruptkey);
  learnterminal();
  setemergencyrestore(
      unpadded(caps_.pasteoff + terminfostring("sgr0") + terminfostring("cnorm") + terminfostring("rmcup") + caps_.se),
      original_);
  struct termios t {};
  if (tcgetattr(STDIN_FILENO, &t) == 0) setresume(caps_.smcup + caps_.pasteon, t);
  // Only from here does leaving need the writer.
  active_ = true;
  measure();
  // Curses never updates the screen: the set-up it would send with a first
  // update (the alternate screen, the whole screen for scrolling, plain
  // attributes, no insert mode, auto margins as terminfo says) is sent
  // here, and frames go through the writer.
  out_ = caps_.smcup + unpadded(TermCaps::expand(terminfostring("csr"), 0, rows_ - 1)) + caps_.sgr0 +
         unpadded(terminfostring("rmir")) + (caps_.am ? caps_.smam : "");
  send();
  full_ = true;
  return true;
}

bool CursesBackend::probe(std::string& term, std::string& error) {
  const char* t = std::getenv("TERM");
  if (!t || !*t) {
    error = "the terminal type is not known (TERM is not set)";
    return false;
  }
  term = t;
  if (tcgetattr(STDIN_FILENO, &original_) != 0) {
    error = "cannot read the terminal's settings";
    return false;
  }
  return true;
}

bool CursesBackend::opencurses(const std::string& term, std::string& error) {
  errno = 0;
  SCREEN* s = nullptr;
  {
    CursesSize small;
    s = newterm(nullptr, stdout, stdin);
    // Short of memory, reading the terminal's entry fails like a type not
    // known: once more, and what fails twice is taken as it says.
    if (!s && errno != ENOMEM) s = newterm(nullptr, stdout, stdin);
  }
  if (!s) {
    error = errno == ENOMEM ? startfailure() : "cannot drive a terminal of type \"" + term + "\"";
    return false;
  }
  set_term(s);
  if (terminfostring("cup").empty()) {
    // A terminal that cannot place the cursor cannot show a screen.
    endwin();
    delscreen(s);
    error = "a terminal of type \"" + term + "\" cannot show a full screen";
    return false;
  }
  return true;
}

void CursesBackend::setmodes(bool interruptkey) {
  raw();
  noecho();
  nonl();
  // No meta(): its sequence would make xterm send Alt as an eighth bit
  // instead of an Esc prefix, and leave it so.
  intrflush(stdscr, FALSE);
  typeahead(-1);  // never cut an update short because keys are waiting
  scrollok(stdscr, FALSE);
  leaveok(stdscr, TRUE);
  // Raw, except that Ctrl+Z still suspends; Ctrl+C, Ctrl+\, Ctrl+S,
  // Ctrl+Q and Ctrl+V arrive as keys (a design in memory is not lost to a
  // stray Ctrl+C; SIGINT from elsewhere still ends the program).
  struct termios t {};
  if (tcgetattr(STDIN_FILENO, &t) == 0) {
    t.c_lflag |= ISIG;
    t.c_lflag &= ~tcflag_t(ICANON | ECHO | IEXTEN);
    t.c_iflag &= ~tcflag_t(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
    t.c_cc[VINTR] = interruptkey ? original_.c_cc[VINTR] : _POSIX_VDISABLE;
    t.c_cc[VQUIT] = _POSIX_VDISABLE;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    checked(tcsetattr(STDIN_FILENO, TCSADRAIN, &t), "tcsetattr");
  }
  def_prog_mode();
  if (tcgetattr(STDIN_FILENO, &t) == 0) setresume("", t);
}

void CursesBackend::learnterminal() {
  caps_ = TermCaps::fromterminfo();
  // The colour count straight from terminfo: curses' colour pairs are
  // never used, the frame writer sends the colours itself.
  const char* nocolour = std::getenv("NO_COLOR");
  depth_ = depthfor(has_colors() ? caps_.colours : 0, nocolour && *nocolour);
  for (const TerminfoKey& k : terminfokeys()) {
    std::string seq = terminfostring(k.cap);
    if (!seq.empty()) keys_.learn(seq, k.key);
  }
  bell_ = unpadded(terminfostring("bel"));
  if (bell_.empty()) bell_ = unpadded(terminfostring("flash"));
  escms_ = escdelayms(std::getenv("ESCDELAY"));
  for (int b = 0; b < 256; ++b) glyphok_[std::size_t(b)] = utf8_ && wcwidth(wchar_t(cp437glyph(byte(b)))) == 1;
  writer_ = std::make_unique<FrameWriter>(caps_, depth_, glyphok_);
}

void CursesBackend::measure() {
  struct winsize ws {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows_ = ws.ws_row;
    cols_ = ws.ws_col;
  } else {
    rows_ = LINES;  // what curses was told
    cols_ = COLS;
  }
  toosmall_ = !screenfits(rows_, cols_);
  if (writer_) writer_->resize(rows_, cols_);
}

void CursesBackend::present(const Frame& f) {
  want_ = f;
  anyframe_ = true;
  draw();
}

void CursesBackend::drawnotice() {
  writer_->notice(smallnotice(cols_, rows_, subject_), out_);
}

void CursesBackend::catchup() {
  // After a resize, or a stop and continue we did not see coming (the
  // shell may have changed the modes meanwhile): all over again.
  if (!tsig.resumed && !tsig.resized) return;
  if (tsig.resumed) reset_prog_mode();
  tsig.resumed = 0;
  tsig.resized = 0;
  measure();
  writer_->forget();
  full_ = true;
}

void CursesBackend::draw() {
  if (!active_) return;
  // A host may present without ever waiting: what the handlers noted is
  // seen here too.
  catchup();
  out_.clear();
  // Bracketed paste (where the terminal has it): the terminal marks a
  // pasted run, so that a field can take what fits of it and the rest does
  // not sit in front of the keys typed after it. Asked for with the first
  // frame, not in a write of its own.
  if (!pasteon_) out_ += caps_.pasteon;
  pasteon_ = true;
  if (toosmall_) {
    if (full_) drawnotice();
  } else if (anyframe_) {
    if (full_) writer_->forget();
    writer_->frame(want_, out_);
  }
  full_ = false;
  send();
}

void CursesBackend::send() {
  // The whole frame in one write; if the terminal took only part of it,
  // what it shows is unknown and the next frame draws everything.
  if (!out_.empty() && !writeframe(terminalfd(), out_)) {
    writer_->forget();
    full_ = true;
  }
  out_.clear();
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
    bool held = keys_.holding();
    keys_.feed(std::string_view(buf, std::size_t(n)));
    sortkeys(held);
    if (keys_.holding()) escdeadline_ = nowus() + std::int64_t(escms_) * 1000;
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    hangup = true;  // the terminal is gone
  }
}

void CursesBackend::readpending() {
  struct pollfd p = {STDIN_FILENO, POLLIN, 0};
  if (poll(&p, 1, 0) <= 0) return;
  bool hangup = (p.revents & POLLNVAL) != 0;
  if (!hangup && (p.revents & (POLLIN | POLLHUP | POLLERR))) readinput(hangup);
  if (hangup) tsig.terminate = SIGHUP;
}

void CursesBackend::sortkeys(bool heldbefore) {
  // What the screen showed when a key's first byte was read decides: a
  // key typed on the program's screen acts on it even if the terminal
  // shrank before it is handed over; one typed while the notice hid the
  // screen is dropped even if the terminal grew meanwhile (acting on it
  // would do what the user never saw).
  // Esc, the way out the notice names, ends the program there and then.
  std::vector<Key>& got = taken_;
  keys_.take(got);
  for (std::size_t i = 0; i < got.size(); ++i) {
    bool unseen = i == 0 && heldbefore ? heldunseen_ : toosmall_;
    if (!unseen) ready_.push_back(got[i]);
    else if (got[i] == Key{keychar::kEsc, 0}) exitprocess(exitstatus::kOk);
  }
  if (keys_.holding() && !(heldbefore && got.empty())) heldunseen_ = toosmall_;
}

void CursesBackend::actonsignals() {
  if (tsig.terminate) exitprocess(exitstatus::bysignal(tsig.terminate));
  if (tsig.suspend) {
    leave();
    stopuntilcontinued();
    retakeafterstop();
  }
  if (tsig.resumed || tsig.resized) draw();
}

void CursesBackend::wait(std::int64_t us, std::vector<Key>& out) {
  if (!active_) {  // the terminal is the user's again: no keys, only time
    usleep(useconds_t(us < 0 || us > 100000 ? 100000 : us));
    return;
  }
  std::int64_t end = us < 0 ? -1 : nowus() + us;
  for (bool first = true;; first = false) {
    // Bytes that came before a resize is acted on were typed on what the
    // terminal showed until then.
    if (tsig.resized || tsig.resumed) readpending();
    actonsignals();
    if (keys_.holding() && nowus() >= escdeadline_) {
      keys_.expire();
      sortkeys(true);
    }
    if (!ready_.empty()) {
      out.insert(out.end(), ready_.begin(), ready_.end());
      ready_.clear();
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
    if (fds[1].fd >= 0 && fds[1].revents) emptywakepipe();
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
  if (active_) writeframe(terminalfd(), bell_);
}

void CursesBackend::leave(bool forgood) {
  // Normal attributes, the cursor shown in its usual shape, the cursor
  // keys as they were, the main screen again (or, without one, the
  // cursor on the last line); then the user's own modes.
  out_.clear();
  writer_->leave(out_);
  out_ += caps_.pasteoff;
  pasteon_ = false;
  out_ += unpadded(terminfostring("rmkx"));
  if (caps_.rmcup.empty()) out_ += unpadded(TermCaps::expand(caps_.cup, rows_ - 1, 0));
  out_ += caps_.rmcup;
  send();
  // Leaving on a signal, the modes go back at once, not once a terminal
  // that may never read again has taken every byte.
  checked(tcsetattr(STDIN_FILENO, tsig.terminate ? TCSANOW : TCSADRAIN, &original_), "tcsetattr");
  // Without an alternate screen the program's last screen would stay
  // under the prompt: the screen is left cleared.
  if (forgood && caps_.rmcup.empty()) {
    writer_->clearscreen(out_);
    send();
  }
  writer_->forget();
}

void CursesBackend::retakeafterstop() {
  tsig.resumed = 0;
  reset_prog_mode();  // our modes again (curses draws nothing: no update)
  out_ = caps_.smcup + caps_.pasteon;
  pasteon_ = true;
  send();
  measure();
  writer_->forget();
  full_ = true;
  draw();
}

void CursesBackend::restore() {
  if (!active_) return;
  leave(true);
  active_ = false;
  removesignals();
  std::string trouble = taketrouble();
  if (!trouble.empty()) errorline(prefix_ + trouble);
}

void CursesBackend::errorline(const std::string& line) { stderrline(line); }

void CursesBackend::exitprocess(int code) {
  restore();
  std::fflush(nullptr);
  if (halt_) halt_(code);  // the host's exit procedures run; it does not come back
  std::exit(code);
}
