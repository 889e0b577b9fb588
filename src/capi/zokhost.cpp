#include "capi/zokhost.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <pthread.h>
#include <termios.h>
#include <thread>

#include "base/exitstatus.h"
#include "console/consolestate.h"
#include "console/crt.h"
#include "terminal/terminal.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

uint8_t zok_wintop = 0;
zok_winrec zok_winstack[31] = {};
int16_t zok_zoomdelay = 500;
unsigned char zok_keych = 0, zok_keyscan = 0;
uint8_t zok_hmenuon = 0, zok_vmenuon = 0;
int16_t zok_hmenustep = 0;
uint8_t zok_textattr = 7;
uint16_t zok_lastmode = 3;

static_assert(sizeof(zok_winrec) == sizeof(winrec), "a stack entry has one layout on both sides");

// Defined by the Pascal unit: a console unit (Free Pascal's crt) starts
// after the library is loaded and before the unit's own start-up. Weak, so
// that a C program, which has none, leaves it null.
extern "C" {
__attribute__((weak, visibility("default"))) extern const unsigned char zok_crtfollows;
}

namespace {

// The terminal's modes when the library was loaded: before any unit of the
// host started, and so before its console made the terminal raw.
struct EarlyModes {
  struct termios modes {};
  bool ok = false;
  EarlyModes() { ok = tcgetattr(STDIN_FILENO, &modes) == 0; }
};
EarlyModes early;

// Free Pascal's crt, on a terminal, makes it raw and asks it where the
// cursor is, waiting up to a second for the answer and taking a typed key
// as it; none of which the library needs. On anything else it does
// neither: standard output is not the terminal while crt starts, and is
// given back when the unit's start-up calls zok_init.
struct CrtFence {
  int saved = -1;
  CrtFence() {
    if (!&zok_crtfollows || !isatty(STDOUT_FILENO)) return;
    int nul = open("/dev/null", O_WRONLY | O_CLOEXEC);
    saved = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (nul < 0 || saved < 0 || dup2(nul, STDOUT_FILENO) < 0) {
      if (saved >= 0) close(saved);
      saved = -1;
    }
    if (nul >= 0) close(nul);
  }
  void lift() {
    if (saved < 0) return;
    dup2(saved, STDOUT_FILENO);
    close(saved);
    saved = -1;
  }
};
CrtFence fence;

std::unique_ptr<Backend> terminal;
bool started = false;  // the console and the library are set up
bool taken = false;    // ... and the terminal (or a test's backend) is theirs
Backend* given = nullptr;  // a test's backend, from attach

// The frames of a program that computes between calls: a thread presents
// what the calls changed a frame's time after the first change, unless a
// wait has presented it first. Freed when the terminal is given back,
// except when a call ends the program: the thread is then left waiting for
// the call's lock, and the record with it (kept in `abandoned`).
constexpr auto kFrame = std::chrono::milliseconds(20);
struct Presenter {
  std::recursive_mutex m;  // a call that ends the program (Halt) takes it again in zok_done
  std::condition_variable_any wake;
  bool pending = false, quitting = false;
  int depth = 0;  // calls under way on the program's thread
  std::chrono::steady_clock::time_point due;
  std::thread thread;
};
Presenter* presenter = nullptr;
Presenter* abandoned = nullptr;

void presenting(Presenter* p) {
  std::unique_lock<std::recursive_mutex> lock(p->m);
  while (!p->quitting) {
    try {
      if (p->pending && std::chrono::steady_clock::now() < p->due) {
        p->wake.wait_until(lock, p->due);
      } else if (p->pending) {
        p->pending = false;
        present();  // only what changed, nothing when the wait did it
      } else {
        // Idle: the same frame again, which sends nothing unless the
        // terminal was resized or the program continued after a stop.
        p->wake.wait_for(lock, std::chrono::milliseconds(100));
        if (!p->pending && !p->quitting && con.backend && con.anyshown) con.backend->present(con.shown);
      }
    } catch (...) {
      // a frame lost; the next one draws what changed
    }
  }
}

void startpresenter() {
  presenter = new Presenter;
  // Born with every signal blocked: handlers run on the program's thread.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  try {
    presenter->thread = std::thread(presenting, presenter);
  } catch (...) {
    delete presenter;
    presenter = nullptr;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void stoppresenter() {
  if (!presenter) return;
  Presenter* p = presenter;
  {
    std::lock_guard<std::recursive_mutex> lock(p->m);
    p->quitting = true;
    presenter = nullptr;
  }
  p->wake.notify_all();
  // From inside a call (Halt), the lock stays held until the end: the
  // thread is left waiting for it.
  if (p->depth == 0) {
    p->thread.join();
    delete p;
  } else {
    p->thread.detach();
    abandoned = p;
  }
}
void (*hosthalt)(int32_t) = nullptr;

// Every end of a host goes through its halt, so that its exit procedures
// run: the backend's (Halt, a runtime error, an ending signal) and these.
[[noreturn]] void halthost(int code) {
  if (hosthalt) hosthalt(code);
  std::exit(code);
}

// The library's messages in a host all begin with its name.
constexpr const char* kPrefix = "ZOK: ";

[[noreturn]] void fail(const std::string& why, int status) {
  if (con.backend) con.backend->restore();
  stderrline(kPrefix + why);
  halthost(status);
}

void begin(Backend& b) {
  consoleinit(b, {"zok"});
  libinit();
  started = true;
  taken = true;
  zokhost::push();
}

// The terminal as the first call takes it: the options a host runs with.
// Fails (and halts the host) as that call does.
std::unique_ptr<Backend> taketerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    fail("standard input and output must be a terminal", exitstatus::kCannotStart);
  HostOptions host;
  host.signals.hostcrashes = true;
  host.signals.stopatonce = true;
  host.signals.keephandlers = true;
  host.halt = halthost;
  host.interruptkey = true;
  host.subject = "This program";
  host.prefix = kPrefix;
  host.original = early.ok ? &early.modes : nullptr;
  std::string error;
  std::unique_ptr<Backend> b;
  try {
    b = openterminal(error, host);
  } catch (const std::bad_alloc&) {  // the terminal was put back
    const char* why = "not enough memory\n";
    if (write(STDERR_FILENO, kPrefix, std::strlen(kPrefix)) < 0 || write(STDERR_FILENO, why, std::strlen(why)) < 0) {}
    halthost(exitstatus::kCannotStart);
  }
  if (!b) fail(error, exitstatus::kCannotStart);
  return b;
}

// A call after zok_done: the terminal is taken again, as curses does after
// endwin, and the screen the program left is drawn whole; the windows and
// the text stay as they were.
void retake() {
  if (given) {
    con.backend = given;
  } else {
    // The old backend stays until the new one is had: a failure reports
    // through it (given back already, it does nothing more).
    std::unique_ptr<Backend> b = taketerminal();
    terminal = std::move(b);
    con.backend = terminal.get();
    startpresenter();
  }
  taken = true;
  con.anyshown = false;  // the next present sends the whole screen
  present();
}

}  // namespace

namespace zokhost {

std::recursive_mutex& calls() {
  // Never destroyed: a call may still hold it while the program exits.
  static std::recursive_mutex* m = new std::recursive_mutex;
  return *m;
}

void start(void (*halt)(int32_t)) {
  if (halt) hosthalt = halt;
  if (started && taken) return;
  if (started) {
    retake();
    return;
  }
  fence.lift();
  terminal = taketerminal();
  begin(*terminal);
  startpresenter();
}

void attach(Backend& b) {
  given = &b;
  begin(b);
}

void stop() {
  stoppresenter();
  if (started && taken && con.backend) con.backend->restore();
  taken = false;
}

Inside::Inside() {
  if (!presenter) return;
  presenter->m.lock();
  ++presenter->depth;
}

Inside::~Inside() {
  if (!presenter) return;
  --presenter->depth;
  presenter->m.unlock();
}

void pull() {
  // The count of open windows is the library's own: a program may read
  // wintop, and what it writes there is put back by the next call. The
  // entries come in (they place titles and window text), but closewin
  // restores only what openwin itself recorded as saved.
  for (int i = 0; i < 31; ++i) std::memcpy(&wl.winstack[i], &zok_winstack[i], sizeof(winrec));
  wl.zoomdelay = zok_zoomdelay;
  wl.keych = char(zok_keych);
  wl.keyscan = char(zok_keyscan);
  wl.hmenuon = zok_hmenuon != 0;
  wl.vmenuon = zok_vmenuon != 0;
  wl.hmenustep = zok_hmenustep;
  con.TextAttr = zok_textattr;
  con.LastMode = zok_lastmode;
}

void push() {
  zok_wintop = uint8_t(wl.wintop);
  for (int i = 0; i < 31; ++i) std::memcpy(&zok_winstack[i], &wl.winstack[i], sizeof(winrec));
  zok_zoomdelay = wl.zoomdelay;
  zok_keych = static_cast<unsigned char>(wl.keych);
  zok_keyscan = static_cast<unsigned char>(wl.keyscan);
  zok_hmenuon = wl.hmenuon;
  zok_vmenuon = wl.vmenuon;
  zok_hmenustep = wl.hmenustep;
  zok_textattr = con.TextAttr;
  zok_lastmode = con.LastMode;
}

void presentsoon() {
  // Screen memory is on view the moment it is written, as on the PC: a
  // host may draw and then compute for a long time without a wait.
  if (!presenter) {  // a test's backend: at once
    if (con.backend) present();
    return;
  }
  // A change still pending from before a call that waited was presented by
  // that wait: the frame's time starts again from this change.
  auto now = std::chrono::steady_clock::now();
  if (presenter->pending && now < presenter->due) return;
  presenter->pending = true;
  presenter->due = now + kFrame;
  presenter->wake.notify_all();
}

void failed(const char* what) { fail(what, exitstatus::kLibraryFailed); }

std::string frompascal(const unsigned char* s) {
  if (!s) return "";
  return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

void topascal(const std::string& from, unsigned char* to) {
  std::size_t n = from.size() > 255 ? 255 : from.size();
  to[0] = static_cast<unsigned char>(n);
  std::memcpy(to + 1, from.data(), n);
}

}  // namespace zokhost

extern "C" {

// The terminal is taken at the first call that needs it, so a program that
// fails before it draws anything leaves the terminal alone.
void zok_init(void (*halt)(int32_t)) {
  std::lock_guard<std::recursive_mutex> one(zokhost::calls());
  if (halt) hosthalt = halt;
  fence.lift();  // crt has started
}

void zok_done(void) {
  std::lock_guard<std::recursive_mutex> one(zokhost::calls());
  zokhost::stop();
}

}  // extern "C"
