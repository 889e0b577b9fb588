// The real binary on a pseudo-terminal this process holds, for what tmux
// cannot do: a terminal that stops reading (a stalled ssh session), sizes
// tmux would have to draw itself, bytes and a resize in a known order.
//
//   PtyRun p;                          // 80 x 25, TERM=xterm-256color
//   ASSERT_TRUE(p.readuntil("Use arrow keys"));
//   p.type("\r");
//   EXPECT_EQ(p.waitexit(5), 0);
#pragma once
#include <optional>
#include <string>
#include <termios.h>

class PtyRun {
 public:
  struct Options {
    int rows = 25, cols = 80;
    bool nonblockingout = false;  // standard output O_NONBLOCK, as a parent may leave it
    std::string term = "xterm-256color";
  };

  PtyRun() : PtyRun(Options{}) {}
  explicit PtyRun(Options o);  // starts $QUORVANE_BIN in a scratch directory
  ~PtyRun();                   // ends it if still running, removes the directory
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  bool started() const { return pid_ > 0; }
  int pid() const { return pid_; }
  // Read what the program writes until `text` is in what was read from
  // offset `from` on, for up to `seconds`; read() just reads for that long.
  bool readuntil(const std::string& text, double seconds = 15, std::size_t from = 0);
  void read(double seconds);
  // All read so far; what was read after `mark`.
  const std::string& output() const { return out_; }
  std::string since(std::size_t mark) const { return out_.substr(mark < out_.size() ? mark : out_.size()); }

  void type(const std::string& bytes);
  // Keys and a resize that the program finds both waiting, the keys typed
  // first: it is stopped meanwhile, and the bytes are in the terminal's
  // input before the size changes.
  void typethenresize(const std::string& bytes, int rows, int cols);
  void resize(int rows, int cols);
  // The terminal's modes now (the program's, or what it left), and those
  // of a new terminal, as the program found its own.
  struct termios modes() const;
  static struct termios freshmodes();
  // The exit status once it has ended (128 + n for a signal); nullopt on
  // time-out. With `reading` false the terminal is not read meanwhile.
  std::optional<int> waitexit(double seconds, bool reading = true);

 private:
  int master_ = -1;
  int pid_ = -1;
  std::optional<int> status_;
  std::string dir_, out_;
};

// Processor time a process has had, in ms (the scheduler's count); -1 when
// it is gone. Its peak resident memory (VmHWM), in KiB.
double cpums(int pid);
long peakkib(int pid);
