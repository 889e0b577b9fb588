#include "tmux/tmuxsession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

std::string shellquote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

std::string runshell(const std::string& cmd, int* status) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    if (status) *status = -1;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

namespace {

std::string binary() {
  const char* b = std::getenv("QUORVANE_BIN");
  return b ? b : "";
}

void pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

bool TmuxSession::available() {
  if (binary().empty() || access(binary().c_str(), X_OK) != 0) return false;
  int st = -1;
  runshell("tmux -V >/dev/null 2>&1", &st);
  return st == 0;
}

TmuxSession::TmuxSession() : TmuxSession(Options{}) {}

TmuxSession::TmuxSession(Options o) : o_(std::move(o)) {
  char tmpl[] = "/tmp/quorvane-tmux-XXXXXX";
  if (char* d = mkdtemp(tmpl)) dir_ = d;
  socket_ = "qv-" + dir_.substr(dir_.rfind('-') + 1);
}

TmuxSession::~TmuxSession() {
  if (started_) tmux("kill-server");
  if (!socketpath_.empty()) unlink(socketpath_.c_str());  // tmux leaves it behind
  if (!dir_.empty()) runshell("rm -rf " + shellquote(dir_));
}

std::string TmuxSession::tmux(const std::string& args) const {
  return runshell("env -u TMUX tmux -L " + shellquote(socket_) + " -f /dev/null " + args + " 2>/dev/null");
}

bool TmuxSession::start() {
  if (dir_.empty()) return false;
  std::ostringstream s;
  s << "set -m\n"
    << "cd " << shellquote(dir_) << " || exit 1\n"
    << "trap 'true' INT TERM\n"  // the program takes Ctrl+C; this shell carries on
    << "stty -a > stty.before 2>&1\n"
    << "unset NO_COLOR TMUX COLUMNS LINES ESCDELAY\n"
    << "TERM=" << shellquote(o_.term) << "; export TERM\n";
  for (const std::string& e : o_.env) s << "export " << shellquote(e) << "\n";
  if (!o_.setup.empty()) s << o_.setup << "\n";
  s << shellquote(o_.program.empty() ? binary() : o_.program);
  for (const std::string& a : o_.args) s << " " << shellquote(a);
  // Job control, so that Ctrl+Z stops the program as at a prompt; while
  // it is stopped the modes are recorded, and `resume()` lets it go on.
  s << (o_.stderrtopane ? "\n" : o_.stderrappend ? " 2>> stderr\n" : " 2> stderr\n")
    << "st=$?\n"
    << "while [ $st -eq 148 ]; do\n"
    << "  stty -a > stty.stopped 2>&1\n"
    << "  while [ ! -f resume ]; do sleep 0.05; done\n"
    << "  rm -f resume stty.stopped\n"
    << "  fg >/dev/null 2>&1\n"
    << "  st=$?\n"
    << "done\n"
    << "echo $st > status.tmp\n"
    << "stty -a > stty.after 2>&1\n"
    << "mv status.tmp status\n"
    << "exec sleep 100000\n";
  std::ofstream(dir_ + "/run.sh") << s.str();
  tmux("new-session -d -x " + std::to_string(o_.width) + " -y " + std::to_string(o_.height) +
       " -s q " + shellquote("sh " + shellquote(dir_ + "/run.sh")));
  started_ = true;
  for (int i = 0; i < 100; ++i) {
    if (!query("#{pane_pid}").empty()) {
      socketpath_ = query("#{socket_path}");
      return true;
    }
    pause(0.05);
  }
  return false;
}

void TmuxSession::keys(const std::string& names) {
  // An Esc followed at once by more bytes reads as Alt with them, in this
  // program as in any: after Escape the next keys wait a moment.
  std::istringstream in(names);
  std::string args, k;
  auto send = [&] {
    if (!args.empty()) tmux("send-keys -t q" + args);
    args.clear();
  };
  while (in >> k) {
    args += " " + shellquote(k);
    if (k == "Escape" || k == "Esc") {
      send();
      pause(0.15);
    }
  }
  send();
}

void TmuxSession::text(const std::string& literal) { tmux("send-keys -t q -l " + shellquote(literal)); }

void TmuxSession::paste(const std::string& literal, bool bracketed) {
  const std::string file = dir_ + "/.paste";
  std::ofstream(file, std::ios::binary) << literal;
  tmux("load-buffer -b p " + shellquote(file));
  tmux(std::string("paste-buffer -d -b p -t q") + (bracketed ? " -p" : ""));
}

std::string TmuxSession::screen() const { return tmux("capture-pane -p -t q"); }
std::string TmuxSession::screenansi() const { return tmux("capture-pane -p -e -t q"); }

std::string TmuxSession::row(int r) const {
  return tmux("capture-pane -p -t q -S " + std::to_string(r - 1) + " -E " + std::to_string(r - 1));
}
std::string TmuxSession::rowansi(int r) const {
  return tmux("capture-pane -p -e -t q -S " + std::to_string(r - 1) + " -E " + std::to_string(r - 1));
}

bool TmuxSession::waitfor(const std::string& text, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (screen().find(text) != std::string::npos) return true;
    pause(0.05);
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

bool TmuxSession::waitgone(const std::string& text, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (screen().find(text) == std::string::npos) return true;
    pause(0.05);
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

std::string TmuxSession::readfile(const std::string& name) const {
  std::ifstream f(dir_ + "/" + name);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::optional<int> TmuxSession::waitexit(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (access((dir_ + "/status").c_str(), R_OK) == 0) return std::atoi(readfile("status").c_str());
    pause(0.05);
  } while (std::chrono::steady_clock::now() < end);
  return std::nullopt;
}

bool TmuxSession::running() const {
  return started_ && access((dir_ + "/status").c_str(), R_OK) != 0 && programpid() > 0;
}

std::string TmuxSession::sttybefore() const { return readfile("stty.before"); }
std::string TmuxSession::sttyafter() const { return readfile("stty.after"); }
std::string TmuxSession::stderrtext() const { return readfile("stderr"); }

std::string TmuxSession::waitstopped(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    std::string s = readfile("stty.stopped");
    if (!s.empty() && s.back() == '\n' && s.find(" echo") != std::string::npos) return s;
    pause(0.05);
  } while (std::chrono::steady_clock::now() < end);
  return "";
}

void TmuxSession::resume() { std::ofstream(dir_ + "/resume") << "go\n"; }

std::string TmuxSession::query(const std::string& format) const {
  std::string s = tmux("display-message -p -t q " + shellquote(format));
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

void TmuxSession::resize(int width, int height) {
  tmux("resize-window -t q -x " + std::to_string(width) + " -y " + std::to_string(height));
}

void TmuxSession::keysthenresize(const std::string& names, int width, int height) {
  std::istringstream in(names);
  std::string args, k;
  while (in >> k) args += " " + shellquote(k);
  tmux("send-keys -t q" + args + " \\; resize-window -t q -x " + std::to_string(width) + " -y " +
       std::to_string(height));
}

int TmuxSession::programpid() const {
  // The pane runs the script's shell; the program is its child.
  std::string shell = query("#{pane_pid}");
  if (shell.empty()) return -1;
  std::ifstream f("/proc/" + shell + "/task/" + shell + "/children");
  int pid = -1;
  f >> pid;
  return pid;
}

bool TmuxSession::idle(bool* known) const {
  // A round trip to tmux first: keys it was sent are on the terminal then.
  std::string tty = query("#{pane_tty}");
  int pid = programpid();
  if (pid <= 0 || tty.empty()) return false;
  // "nr fds nfds tsp ..." while blocked in a system call: ppoll with no
  // timespec waits for ever. Where the system does not let us read it
  // (ptrace restrictions), only the terminal and the pane can tell.
  std::string path = "/proc/" + std::to_string(pid) + "/syscall";
  *known = access(path.c_str(), R_OK) == 0;
  auto waiting = [&] {
    if (!*known) return true;
    std::ifstream sc(path);
    long nr = -1;
    std::string fds, nfds, tsp;
    return sc >> nr >> fds >> nfds >> tsp && nr == SYS_ppoll && tsp == "0x0";
  };
  if (!waiting()) return false;
  // Keys not yet read would wake it at once.
  int fd = open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  int unread = -1;
  bool empty = ioctl(fd, FIONREAD, &unread) == 0 && unread == 0;
  close(fd);
  // Still waiting: it did not take keys between the two looks.
  return empty && waiting();
}

bool TmuxSession::waitidle(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string last;
  int same = 0;
  do {
    // Idle, and tmux has shown all of it: the same pane on two reads (on
    // four, a tenth of a second apart, where the wait itself is unseen).
    bool known = true;
    if (idle(&known)) {
      std::string now = screenansi();
      same = now == last ? same + 1 : 0;
      last = now;
      if (same >= (known ? 1 : 3)) return true;
      pause(known ? 0 : 0.1);
      continue;
    }
    same = 0;
    last.clear();
    pause(0.02);
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

bool TmuxSession::signal(int sig) {
  int pid = programpid();
  return pid > 0 && kill(pid, sig) == 0;
}

void expectsane(const TmuxSession& t) {
  // The first line holds the size, which a resize may have changed.
  auto modes = [](const std::string& s) { return s.substr(s.find('\n') + 1); };
  EXPECT_FALSE(t.sttybefore().empty());
  EXPECT_EQ(modes(t.sttyafter()), modes(t.sttybefore()));
  EXPECT_NE(t.sttyafter().find(" icanon "), std::string::npos) << t.sttyafter();
  EXPECT_NE(t.sttyafter().find(" echo "), std::string::npos) << t.sttyafter();
  EXPECT_EQ(t.query("#{alternate_on}"), "0");
  EXPECT_EQ(t.query("#{cursor_flag}"), "1");
}

void expectsuspended(TmuxSession& t) {
  t.keys("C-z");
  std::string stopped = t.waitstopped();
  ASSERT_FALSE(stopped.empty()) << t.screen();
  // The first line holds the size, which a resize may have changed.
  auto modes = [](const std::string& s) { return s.substr(s.find('\n') + 1); };
  EXPECT_EQ(modes(stopped), modes(t.sttybefore()));
  EXPECT_EQ(t.query("#{alternate_on}"), "0");
}
