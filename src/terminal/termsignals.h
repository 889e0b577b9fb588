// Signals while the program owns the terminal. Handlers only note what
// happened and wake the key wait through a pipe; the backend acts on the
// notes there. A crash, or a second request to stop, cannot wait: then
// the handler itself puts the terminal back with what is safe in a signal
// handler (write, tcsetattr) before the process ends.
#pragma once
#include <atomic>
#include <csignal>
#include <cstddef>
#include <pthread.h>
#include <string>
#include <termios.h>

#include "terminal/terminal.h"

// Signal numbers below this fit the tables (NSIG: 65 on Linux).
constexpr int kMaxSignal = NSIG;

struct TermSignals {
  volatile std::sig_atomic_t resized = 0;    // SIGWINCH
  volatile std::sig_atomic_t suspend = 0;    // SIGTSTP (Ctrl+Z)
  volatile std::sig_atomic_t resumed = 0;    // SIGCONT
  volatile std::sig_atomic_t terminate = 0;  // a signal that ends the program: its number
  volatile std::sig_atomic_t emergencydone = 0;  // the handlers' restore has been done
  // A frame is going out (from any thread), and the terminal was given back
  // by a handler: a handler's restore waits for the one, and no frame goes
  // out during the other.
  std::atomic<int> writing {0};
  std::atomic<int> away {0};
  pthread_t writer {};  // the thread writing it
  // A signal whose handler interrupted the frame's write in the writing
  // thread itself: the writer acts on it once the frame is out.
  volatile std::sig_atomic_t deferred = 0;
  int wake[2] = {-1, -1};                    // pipe: handlers write, the wait polls
  // The terminal on standard output opened once more, non-blocking, for
  // the writes that must never block on a terminal that does not read
  // (the frames wait for it interruptibly, the restores not at all); -1
  // where it cannot be had (then standard output itself).
  int outfd = -1;

  // What the emergency restore writes and sets; filled before any handler
  // can need it, read only by handlers afterwards.
  char restorebytes[512] = {};
  std::size_t restorelen = 0;
  struct termios original {};
  bool haveoriginal = false;
  // What a suspension in the handler (a host's Ctrl+Z) puts back once the
  // shell continues the program: our modes, and the bytes that take the
  // screen again (the next frame then draws everything).
  char resumebytes[128] = {};
  std::size_t resumelen = 0;
  struct termios ours {};
  bool haveours = false;
  bool installed = false;
  bool stopatonce = false;   // a stop signal restores and ends the process in the handler
  bool hostcrashes = false;  // a crash that is not a stack overflow is the host's to report
  // What each signal we take did before: put back on removal; a crash is
  // passed on to the handler found there (a sanitizer's, a host's).
  struct sigaction before[kMaxSignal] {};
  // The alternate stack the crash handlers run on, so that a stack
  // overflow still restores the terminal; ours only where none was set.
  bool ownstack = false;
  stack_t stackbefore {};
};

// The one instance: signal handlers can reach nothing else.
extern TermSignals tsig;

// Create the wake pipe and install every handler. Call before curses
// starts, so that curses leaves these signals to us.
void installsignals(const SignalPolicy& policy = {});
// The dispositions found at install again; the pipe is closed.
void removesignals();
// The bytes and terminal modes the emergency restore puts back.
void setemergencyrestore(const std::string& bytes, const struct termios& original);
// The bytes and modes that take the terminal again after a suspension.
void setresume(const std::string& bytes, const struct termios& ours);
// Where frames and restores are written (see `outfd`).
int terminalfd();
// Read-end of the wake pipe, and emptying it.
int wakefd();
void emptywakepipe();
// Handle Ctrl+Z now: default action, stop; returns after SIGCONT with our
// handler back in place.
void stopuntilcontinued();

// Write a frame's bytes unless a handler has given the terminal back;
// true when all went out.
bool writeframe(int fd, const std::string& bytes);

// Every signal but the faults and the terminal's job control.
sigset_t heldsignals();

// While it lives, the signals whose handlers write to the terminal wait,
// so that a restore cannot land in the middle of an escape sequence. The
// faults a write itself could raise are never held.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  // The signals as they were: what a wait for the terminal lets through.
  const sigset_t& before() const { return before_; }

 private:
  sigset_t before_;
};
