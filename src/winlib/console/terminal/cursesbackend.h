// The real terminal: the emulated screen drawn through curses, keys read
// from standard input and decoded by KeyDecoder.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "winlib/console/backend.h"
#include "winlib/console/terminal/cellstyle.h"
#include "winlib/console/terminal/keydecoder.h"

class CursesBackend : public Backend {
 public:
  // Take over the terminal on standard input and output. On failure
  // returns null with the reason in `error`, the terminal untouched.
  static std::unique_ptr<CursesBackend> open(std::string& error);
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
  bool start(std::string& error);
  void draw();           // bring the terminal up to want_
  void drawnotice();     // the terminal is smaller than the screen
  void putcell(int row, int col, byte ch, byte a);
  short pairfor(int fg, int bg);
  void showcursor(bool visible, int style);
  void leave();          // the terminal back to the user, for good or for a while
  void comeback();       // after a suspension: ours again, all redrawn
  void measure();        // terminal size, centring, too-small state
  void handlenotes();    // act on what the signal handlers noted
  void readinput(bool& hangup);

  bool active_ = false;       // the terminal is in our modes
  bool utf8_ = false;
  Depth depth_ = Depth::Mono;
  bool glyphok_[256] = {};    // UTF-8 glyph one column wide here
  std::string setstyle_;      // DECSCUSR template (terminfo Ss), or empty
  std::string resetstyle_;    // its reset (Se)
  int stylesent_ = -1;        // cursor style last sent, -1 none
  int stylewant_ = -1;        // style to send after this update, -1 none
  bool styled_ = false;       // the shape was changed: reset it on leaving
  std::string bell_;          // the terminal's bell (or flash)
  int cursorshown_ = -1;      // 1 shown, 0 hidden, -1 unknown
  std::map<int, short> pairs_;
  short nextpair_ = 1;

  Frame want_;                // the frame the program presented last
  Frame drawn_;               // what the terminal shows of it
  bool anyframe_ = false;
  bool full_ = true;          // everything must be drawn again
  bool toosmall_ = false;
  int rows_ = 0, cols_ = 0, offrow_ = 0, offcol_ = 0;

  KeyDecoder keys_;
  int escms_ = 25;
  std::int64_t escdeadline_ = 0;  // when held bytes count as complete
  bool sounding_ = false;
};
