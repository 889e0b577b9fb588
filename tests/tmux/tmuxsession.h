// The real program in a real terminal: a private tmux server runs the
// binary in a scratch directory; a test types keys and reads the screen.
//
//   TmuxSession t;                       // 80 x 25, TERM=xterm-256color
//   ASSERT_TRUE(t.start());
//   ASSERT_TRUE(t.waitfor("Quorvane")) << t.screen();
//   t.keys("Escape");
//   EXPECT_EQ(t.waitexit(), 0);
//
// After the program ends the pane keeps running a shell step that records
// the exit status and `stty -a`, so a test can check the terminal it left.
#pragma once
#include <optional>
#include <string>
#include <vector>

class TmuxSession {
 public:
  struct Options {
    int width = 80, height = 25;
    std::string term = "xterm-256color";
    std::vector<std::string> env;   // "NAME=value", set for the program
    std::vector<std::string> args;  // command-line arguments
    std::string program;            // the binary to run; empty: $QUORVANE_BIN
    std::string setup;              // shell commands run before it ("ulimit -f 2")
    bool stderrtopane = false;      // standard error on the terminal, not in a file
    bool stderrappend = false;      // the file "stderr" is added to, not emptied first
  };

  // tmux is installed and the binary is known ($QUORVANE_BIN).
  static bool available();

  TmuxSession();
  explicit TmuxSession(Options o);
  ~TmuxSession();  // ends the server, removes the scratch directory
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Start the program; false when tmux would not.
  bool start();

  // Scratch directory the program runs in (files it writes land here).
  const std::string& dir() const { return dir_; }

  // Keys by tmux's names, blank-separated ("Down Down Enter", "C-c", "F1",
  // "M-x", "DC" for Del, "IC" for Ins), or text typed as it stands. A
  // pause follows each Escape so that it is not read as Alt.
  void keys(const std::string& names);
  void text(const std::string& literal);
  // `literal` pasted as a terminal pastes (through a tmux buffer); marked
  // as a paste when the program asked for bracketed paste and `bracketed`.
  void paste(const std::string& literal, bool bracketed = true);

  // The pane as text (UTF-8), rows joined by newlines; with escapes, the
  // attributes as SGR sequences too.
  std::string screen() const;
  std::string screenansi() const;
  // Row r (1-based) as text; with escapes.
  std::string row(int r) const;
  std::string rowansi(int r) const;

  // Poll the pane until `text` shows (or is gone), for up to `seconds`.
  bool waitfor(const std::string& text, double seconds = 15);
  bool waitgone(const std::string& text, double seconds = 15);

  // Until the program has read every key sent and waits for the next with
  // no time limit (blocked in ppoll without a timeout, nothing unread on
  // its terminal), and the pane shows what it drew; false on time-out. A
  // program that is pausing or zooming is not idle yet.
  bool waitidle(double seconds = 15);

  // The program's exit status, once it has ended; nullopt on time-out.
  std::optional<int> waitexit(double seconds = 20);
  // Program still running in the pane.
  bool running() const;
  // stty -a as it was before the program started and after it ended.
  std::string sttybefore() const;
  std::string sttyafter() const;
  // After Ctrl+Z: wait until the program has stopped and return `stty -a`
  // as it left the terminal ("" on time-out); resume() continues it in
  // the foreground, as `fg` at a prompt does.
  std::string waitstopped(double seconds = 10);
  void resume();
  // What the program wrote to standard error.
  std::string stderrtext() const;

  // A tmux format evaluated for the pane ("#{cursor_flag}").
  std::string query(const std::string& format) const;
  void resize(int width, int height);
  // Keys, then a resize, in one tmux command: the program gets both at
  // once, the keys first.
  void keysthenresize(const std::string& names, int width, int height);
  // Send a signal to the program itself; false when it is not running.
  bool signal(int sig);
  // The program's process id; -1 when it is not running.
  int pid() const { return programpid(); }

 private:
  std::string tmux(const std::string& args) const;  // run tmux, its output
  std::string readfile(const std::string& name) const;
  int programpid() const;
  bool idle(bool* known) const;  // known: whether the system call could be read

  Options o_;
  std::string socket_, socketpath_, dir_;
  bool started_ = false;
};

// Single-quote a word for sh.
std::string shellquote(const std::string& s);
// Run a shell command; its standard output, and its exit status in `status`.
std::string runshell(const std::string& cmd, int* status = nullptr);

// Expect the terminal as the program found it: modes, main screen, cursor.
void expectsane(const TmuxSession& t);
// Type Ctrl+Z and expect the program stopped with the shell's terminal as
// it was before the program started: the modes and the main screen. Call
// through ASSERT_NO_FATAL_FAILURE.
void expectsuspended(TmuxSession& t);

