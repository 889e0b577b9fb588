// The real terminal: curses sets it up (terminfo, modes), the frame writer
// draws the emulated screen on it, keys are read from standard input and
// decoded by KeyDecoder.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/backend.h"
#include "terminal/termattr.h"
#include "terminal/framewriter.h"
#include "terminal/termcaps.h"
#include "terminal/keydecoder.h"

#include <termios.h>

#include "terminal/termsignals.h"
#include "terminal/terminal.h"

class CursesBackend : public Backend {
 public:
  // Take over the terminal on standard input and output. On failure
  // returns null with the reason in `error`, the terminal untouched; short
  // of memory it may throw std::bad_alloc instead, the terminal put back.
  static std::unique_ptr<CursesBackend> open(std::string& error, const HostOptions& host = {});
  ~CursesBackend() override;
  CursesBackend(const CursesBackend&) = delete;
  CursesBackend& operator=(const CursesBackend&) = delete;

  bool mono() const override { return depth_ == Depth::Mono; }
  void present(const Frame& f) override;
  void wait(std::int64_t us, std::vector<Key>& out) override;
  std::int64_t nowus() override;
  void sound(int hz) override;
  void nosound() override { sounding_ = false; }
  void bell() override;
  void restore() override;
  void errorline(const std::string& line) override;
  [[noreturn]] void exitprocess(int code) override;

 private:
  CursesBackend() = default;
  bool start(std::string& error, const HostOptions& host);
  bool takeover(const std::string& term, const HostOptions& host, std::string& error);  // curses' part
  // The steps of start(). Nothing changed yet: TERM and the modes found.
  bool probe(std::string& term, std::string& error);
  // Curses on the terminal, which must be able to place the cursor; on
  // failure curses is gone again.
  bool opencurses(const std::string& term, std::string& error);
  void setmodes(bool interruptkey);  // raw, no echo, our keys
  void learnterminal();  // capabilities, colours, keys, bell, glyphs; the writer
  void catchup();        // after a resize or a continue: measure, all to be drawn
  void draw();           // bring the terminal up to want_
  void drawnotice();     // the terminal is smaller than the screen
  void send();           // out_ to the terminal in one write
  void leave(bool forgood = false);  // the terminal back to the user, for good or for a while
  void retakeafterstop();       // after a suspension: ours again, all redrawn
  void measure();        // terminal size, too-small state
  void actonsignals();    // act on what the signal handlers noted
  void readinput(bool& hangup);
  void readpending();    // what has been typed so far, without waiting
  // The keys the decoder completed: to the program, or dropped when they
  // were typed while the notice showed (`heldbefore`: the first of them
  // began in an earlier read).
  void sortkeys(bool heldbefore);

  bool active_ = false;       // the terminal is in our modes
  bool utf8_ = false;
  Depth depth_ = Depth::Mono;
  std::array<bool, 256> glyphok_{};  // UTF-8 glyph one column wide here
  TermCaps caps_;
  std::unique_ptr<FrameWriter> writer_;  // what the terminal shows, and the bytes to change it
  std::string out_;                      // one frame's bytes
  std::string bell_;          // the terminal's bell (or flash)

  Frame want_;                // the frame the program presented last
  bool anyframe_ = false;
  bool full_ = true;          // everything must be drawn again
  bool toosmall_ = false;
  int rows_ = 0, cols_ = 0;

  KeyDecoder keys_;
  std::vector<Key> ready_;    // keys for the program, typed on its screen
  std::vector<Key> taken_;    // the decoder's keys, being sorted
  bool heldunseen_ = false;   // the key the decoder holds began under the notice
  int escms_ = 25;
  std::int64_t escdeadline_ = 0;  // when held bytes count as complete
  bool sounding_ = false;
  bool pasteon_ = false;      // the terminal was asked for bracketed paste
  void (*halt_)(int) = nullptr;
  std::string subject_;       // named by the too-small notice
  std::string prefix_;        // what the program's messages begin with
  struct termios original_ {};  // put back on leaving
};
