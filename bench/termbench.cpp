// The terminal benchmark: runs the real program in a pty on a fixed key
// script (splash, bar, pull-down walk, a form, the warning's zoom, a
// preview), the same on a VT100, the preview of a 15-item menu in a
// 21 x 74 window and, when they are installed, the menus of dialog and
// whiptail in the same pty, and prints one table of what each sent per key.
//
//   termbench [--runs N] [--term TERM] [--bin LABEL=PATH]... [--no-others]
//
// Every figure is the median over N interleaved runs. Bytes, changed cells
// and the ideal byte count come from the pty's output run through a small
// terminal emulator; write() calls from /proc/PID/io (syscw), CPU from
// /proc/PID/schedstat, peak memory from VmHWM, the splash's wake-ups (its
// sleeps) from voluntary_ctxt_switches.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "idealwriter.h"

namespace {

constexpr int kRows = 25, kCols = 80;

// Monotonic, so a clock adjustment during a run cannot bend an interval. Only differences between
// two calls mean anything.
double nowms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

long long procfield(int pid, const char* file, const char* key) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(f, line))
    if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + std::strlen(key));
  return -1;
}
long long writecalls(int pid) { return procfield(pid, "io", "syscw:"); }
long long peakkib(int pid) { return procfield(pid, "status", "VmHWM:"); }
long long sleeps(int pid) { return procfield(pid, "status", "voluntary_ctxt_switches:"); }
long long cpuns(int pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  f >> ns;
  return ns;
}

// One key of a script: what is typed, the phase it counts for, and text
// that must show before the output counts as settled.
struct Step {
  std::string key;
  std::string phase;
  std::string until;
};

struct Sample {
  std::string phase;
  long bytes = 0, cells = 0, ideal = 0;
  long idealframes = 0;  // the ideal summed frame by frame (per read), for animations
  long long writes = 0, cpu = 0;
  double latency = -1;  // ms, -1 when not measured (Esc waits for its timeout)
  double settle = 0;    // ms from the key to the last byte
};

struct RunResult {
  bool ok = false;
  double startms = -1;  // spawn to the first drawn frame
  long long hwm = -1, idlecpu = -1;
  long long splashwakes = -1;  // wake-ups in one second of the splash
  std::vector<Sample> samples;
};

struct Program {
  std::string label;
  std::vector<std::string> argv;
  std::string ready;  // shows once the first screen is complete
  std::vector<Step> script;
  std::string term;   // the run's own TERM, else the table's
  std::vector<std::pair<std::string, std::string>> files;  // written into its folder first
  bool splash = false;  // counts the wake-ups of the splash before the script
};

class Pty {
 public:
  Pty(const std::vector<std::string>& argv, const std::string& term, const std::string& dir) {
    winsize ws{};
    ws.ws_row = kRows;
    ws.ws_col = kCols;
    // Taken before the fork, so the start time includes fork and exec.
    spawned_ = nowms();
    pid_ = forkpty(&fd_, nullptr, nullptr, &ws);
    // The child never leaves this block: it either becomes the program or ends through _exit,
    // which runs none of the exit handlers and flushes none of the buffers copied from the parent.
    if (pid_ == 0) {
      setenv("TERM", term.c_str(), 1);
      setenv("ESCDELAY", "25", 1);
      unsetenv("NO_COLOR");
      unsetenv("TMUX");
      // Curses programs let COLUMNS and LINES override the window size, which would undo the size
      // set in `ws`.
      unsetenv("COLUMNS");
      unsetenv("LINES");
      if (!std::getenv("LC_ALL") || !*std::getenv("LC_ALL")) setenv("LC_ALL", "C.UTF-8", 1);
      if (chdir(dir.c_str()) != 0) _exit(126);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    // pump reads until EAGAIN, so the descriptor must not block; otherwise its loop would hang
    // once the output is drained.
    if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }
  // SIGKILL comes first so that the waitpid cannot wait on a program still sitting at its menu;
  // the wait then reaps it, leaving no zombie behind.
  ~Pty() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }
  bool ok() const { return pid_ > 0 && fd_ >= 0; }
  int pid() const { return pid_; }
  double spawned() const { return spawned_; }

  // Read whatever comes within `ms`; feeds the screen. Returns bytes read,
  // -1 when the program is gone. `first` gets the time of the first byte.
  bool cursor = true;  // a cursor that shows counts in the ideal

  long pump(VtScreen& s, double ms, double* first = nullptr, long* idealframes = nullptr) {
    pollfd p{fd_, POLLIN, 0};
    int r = poll(&p, 1, int(ms));
    if (r <= 0) return 0;
    if (first && *first < 0) *first = nowms();
    char buf[65536];
    long total = 0;
    VtScreen before = s;
    struct Tally {
      const VtScreen& b;
      const VtScreen& s;
      long* sum;
      bool cursor;
      ~Tally() {
        if (sum) *sum += idealbytes(b, s, cursor);
      }
    } tally{before, s, idealframes, cursor};
    for (;;) {
      ssize_t n = read(fd_, buf, sizeof buf);
      if (n > 0) {
        s.feed(std::string_view(buf, std::size_t(n)));
        total += n;
        continue;
      }
      if (n < 0 && errno == EAGAIN) return total;
      return total ? total : -1;
    }
  }

  // Read until nothing came for `quiet` ms, `until` shows, and at most
  // `limit` ms passed.
  long settle(VtScreen& s, double quiet, const std::string& until, double limit, double* first,
              double* last, long* idealframes = nullptr) {
    // The quiet time runs from the start until a byte arrives, so a key that draws nothing still
    // ends the wait after `quiet` ms.
    double start = nowms(), lastbyte = start;
    long total = 0;
    for (;;) {
      long n = pump(s, 5, first, idealframes);
      double now = nowms();
      if (n < 0) break;
      // The quiet time is waited out but not charged to the key: with the last byte at 30 ms and
      // `quiet` 120, settle returns near 150 ms while `last` still says 30.
      if (n > 0) total += n, lastbyte = now;
      bool shown = until.empty() || s.text().find(until) != std::string::npos;
      if (shown && now - lastbyte >= quiet) break;
      // Reaching the limit looks the same to the caller as settling, so runin searches the screen
      // for the text again afterwards.
      if (now - start > limit) break;
    }
    if (last) *last = lastbyte;
    return total;
  }

  // The descriptor does not block, so a write may take only part of the bytes or none. EAGAIN and
  // EINTR are tried again; another error drops the rest.
  void type(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
      if (n > 0) done += std::size_t(n);
      else if (errno != EINTR && errno != EAGAIN) return;
    }
  }

 private:
  int pid_ = -1, fd_ = -1;
  double spawned_ = 0;
};

// In application cursor mode the arrows start with ESC O instead of ESC [. A key without a name
// here is sent as it stands, which is how single characters are typed.
std::string keybytes(const std::string& k, bool app) {
  std::string csi = app ? "\x1bO" : "\x1b[";
  if (k == "Down") return csi + "B";
  if (k == "Up") return csi + "A";
  if (k == "Right") return csi + "C";
  if (k == "Left") return csi + "D";
  if (k == "Enter") return "\r";
  if (k == "Esc") return "\x1b";
  if (k == "Space") return " ";
  return k;
}

// The terminal can hide its cursor (terminfo's civis): then the cursor
// that shows is part of what a key changed.
bool hidescursor(const std::string& term) {
  std::string cmd = "tput -T '" + term + "' civis >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

void runin(const Program& prog, const std::string& term, const std::string& dir, RunResult& res) {
  bool cursor = hidescursor(term);
  for (const auto& [name, text] : prog.files) {
    std::ofstream(dir + "/" + name) << text;
  }
  {
    VtScreen screen(kRows, kCols);
    Pty pty(prog.argv, term, dir);
    if (!pty.ok()) return;
    pty.cursor = cursor;
    // Start: time to the first drawn cell, then until the screen is complete.
    double start = nowms();
    while (screen.blank() && nowms() - start < 5000) {
      if (pty.pump(screen, 5) < 0) break;
    }
    if (!screen.blank()) res.startms = nowms() - pty.spawned();
    pty.settle(screen, 150, prog.ready, 10000, nullptr, nullptr);
    if (screen.text().find(prog.ready) == std::string::npos) {
      std::fprintf(stderr, "%s: never showed \"%s\"\n%s", prog.label.c_str(), prog.ready.c_str(),
                   screen.text().c_str());
      return;
    }
    if (prog.splash) {
      // A second of the splash, nothing typed (it lasts two).
      long long s0 = sleeps(pty.pid());
      usleep(1000000);
      res.splashwakes = sleeps(pty.pid()) - s0;
    }
    for (const Step& st : prog.script) {
      Sample smp;
      smp.phase = st.phase;
      VtScreen before = screen;
      long long w0 = writecalls(pty.pid()), c0 = cpuns(pty.pid());
      double sent = nowms(), first = -1, last = 0;
      pty.type(keybytes(st.key, screen.appcursor()));
      smp.bytes = pty.settle(screen, st.key == "Esc" ? 200 : 120, st.until, 10000, &first, &last, &smp.idealframes);
      smp.writes = writecalls(pty.pid()) - w0;
      smp.cpu = cpuns(pty.pid()) - c0;
      if (first >= 0 && st.key != "Esc") smp.latency = first - sent;
      smp.settle = last - sent;
      smp.cells = changedcells(before, screen);
      smp.ideal = idealbytes(before, screen, cursor);
      if (!st.until.empty() && screen.text().find(st.until) == std::string::npos) {
        std::fprintf(stderr, "%s: after %s, no \"%s\"\n%s", prog.label.c_str(), st.key.c_str(),
                     st.until.c_str(), screen.text().c_str());
        return;
      }
      res.samples.push_back(smp);
    }
    // Waiting for a key: CPU over one second.
    long long c0 = cpuns(pty.pid());
    usleep(1000000);
    res.idlecpu = cpuns(pty.pid()) - c0;
    res.hwm = peakkib(pty.pid());
    res.ok = true;
  }
}

RunResult runone(const Program& prog, const std::string& term) {
  RunResult res;
  char tmpl[] = "/tmp/termbench-XXXXXX";
  if (!mkdtemp(tmpl)) return res;
  std::string dir = tmpl;
  runin(prog, prog.term.empty() ? term : prog.term, dir, res);
  std::string rm = "rm -rf '" + dir + "'";
  if (std::system(rm.c_str()) != 0) {
  }
  return res;
}

// Takes a copy because it sorts. An even count averages the middle two: 1, 2, 4, 9 gives 3. An
// empty list gives -1, which main treats as no figure.
double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Per-run figure over the samples of some phases.
struct Figure {
  std::string name;
  std::string unit;
  // A negative result means the run has no such figure, and main leaves it out of the median.
  std::function<double(const RunResult&)> of;
  int decimals;
};

// An empty `phases` selects every sample. The pointers lead into `r.samples` and are good only as
// long as `r` is left in place.
std::vector<const Sample*> pick(const RunResult& r, const std::vector<std::string>& phases) {
  std::vector<const Sample*> v;
  for (const Sample& s : r.samples)
    if (phases.empty() || std::find(phases.begin(), phases.end(), s.phase) != phases.end()) v.push_back(&s);
  return v;
}

double sumof(const std::vector<const Sample*>& v, long Sample::*m) {
  double t = 0;
  for (auto* s : v) t += double(s->*m);
  return t;
}
double sumofll(const std::vector<const Sample*>& v, long long Sample::*m) {
  double t = 0;
  for (auto* s : v) t += double(s->*m);
  return t;
}

bool installed(const char* name) {
  std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

Program quorvane(const std::string& label, const std::string& path) {
  Program p;
  p.label = label, p.argv = {path};
  auto add = [&](const std::string& k, const std::string& phase, const std::string& until = "") {
    p.script.push_back({k, phase, until});
  };
  p.ready = "monitor in video mode";
  p.splash = true;
  add("Space", "splash", "Use arrow keys to change selection");
  for (const char* k : {"Right", "Right", "Left", "Left"}) add(k, "bar");
  add("Down", "drop", "Edit Window Parameters");
  for (int i = 0; i < 6; ++i) add("Down", "menu");
  for (int i = 0; i < 6; ++i) add("Up", "menu");
  add("Enter", "form", "Screen background color:");
  add("Esc", "zoom", "Recheck data at this time");
  add("y", "form");
  const char* values[] = {"1", "5", "10", "10", "40", "14", "1", "15", "1", "2", "8", "", "2", "1"};
  for (const char* v : values) {
    for (const char* c = v; *c; ++c) add(std::string(1, *c), "form");
    add("Enter", "form");
  }
  // Field moves alone, nothing typed.
  for (int i = 0; i < 6; ++i) add("Up", "field");
  for (int i = 0; i < 6; ++i) add("Down", "field");
  add("Esc", "form", "Use arrow keys to change selection");
  add("Up", "menu");  // View, live now
  add("Enter", "preview", "This is text.");
  add("Space", "preview", "Use arrow keys to change selection");
  return p;
}

// A menu program as the tool writes it: 15 items in a 21 x 74 window.
std::string menu15() {
  const std::string stars = "{ " + std::string(56, '*') + " }\n";
  std::string items, arms;
  for (int i = 1; i <= 15; ++i) {
    items += "    item[" + std::to_string(i) + "]" + (i < 10 ? "   " : "  ") + ":= 'Item " + std::to_string(i) + "';\n";
    arms += "        " + std::to_string(i) + " : begin end;\n";
  }
  return stars + "\nUses\n  crt,\n  ZOK73;\n\nVar\n  mainrec : vmenurec;\n  done : boolean;\n\n"
         "Procedure Initmenu;\nbegin\n  with mainrec do\n  begin\n" + items +
         "    itemcount := 15;\n    startpos  := 1;\n    curntpos  := 1;\n"
         "    liveitem  := '111111111111111';\n    bartype   := 1;\n    flon      := true;\n"
         "    hlattr    := attr(0,7);\n    flattr    := attr(15,1);\n    noattr    := attr(8,1);\n"
         "  end;\nend;\n\nprocedure mainmenu;\nbegin\n"
         "  openwin(2,3,21,74,attr(14,1),attr(15,1),2,attr(8,0),2,0);\n"
         "  titlewin(2,attr(15,4),'Main');\n  done := false;\n  with mainrec do\n  begin\n"
         "    while not done do\n    begin\n      makevmenu(mainrec);\n      case curntpos of\n" + arms +
         "      else\n        done := true;\n        closewin;\n      end;\n    end;\n    done := false;\n"
         "  end;\nend;\n\nbegin\n  Clrscr;\n  CursorOff;\n  InitMenu;\n  mainmenu;\n  CursorOn;\nend.\n\n" + stars;
}

// The menu preview of a large menu: the design opened from a file, checked
// in its form, then walked down and up.
Program preview15(const std::string& path) {
  Program p;
  p.label = "15 items", p.argv = {path, "--open", "menu15.pas"};
  p.ready = "monitor in video mode";
  p.files = {{"menu15.pas", menu15()}};
  auto add = [&](const std::string& k, const std::string& phase, const std::string& until = "") {
    p.script.push_back({k, phase, until});
  };
  add("Space", "splash", "Use arrow keys to change selection");
  add("Right", "bar");
  add("Down", "drop", "View Current Menu");
  add("Enter", "form", "Item Count:");  // View is live once the form has passed
  add("Esc", "form", "View Current Menu");
  add("Up", "drop");
  add("Enter", "open", "Item 15");
  for (int i = 0; i < 14; ++i) add("Down", "menu15");
  for (int i = 0; i < 14; ++i) add("Up", "menu15");
  return p;
}

Program menuprogram(const std::string& name) {
  Program p;
  p.label = name, p.argv = {name, "--menu", "Choose one", "22", "60", "15"}, p.ready = "Item 15";
  for (int i = 1; i <= 15; ++i) {
    p.argv.push_back(std::to_string(i));
    p.argv.push_back("Item " + std::to_string(i));
  }
  for (int i = 0; i < 14; ++i) p.script.push_back({"Down", "menu", ""});
  for (int i = 0; i < 14; ++i) p.script.push_back({"Up", "menu", ""});
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::string term = "xterm-256color";
  std::vector<Program> progs;
  bool others = true;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--term" && i + 1 < argc) term = argv[++i];
    else if (a == "--no-others") others = false;
    else if (a == "--bin" && i + 1 < argc) {
      std::string b = argv[++i];
      std::size_t eq = b.find('=');
      progs.push_back(eq == std::string::npos ? quorvane("Quorvane", b)
                                              : quorvane(b.substr(0, eq), b.substr(eq + 1)));
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--term TERM] [--bin LABEL=PATH]... [--no-others]\n", argv[0]);
      return 2;
    }
  }
  if (progs.empty()) {
#ifdef QUORVANE_BIN
    progs.push_back(quorvane("Quorvane", QUORVANE_BIN));
#else
    std::fprintf(stderr, "no --bin given\n");
    return 2;
#endif
  }
  // Each program also on a VT100 (no colours, no cursor hiding, no
  // column move), and with the large menu's preview.
  std::vector<Program> each;
  for (const Program& p : progs) {
    each.push_back(p);
    Program vt = p;
    vt.label += " vt100";
    vt.term = "vt100";
    each.push_back(vt);
    Program big = preview15(p.argv[0]);
    big.label = p.label + " 15";
    each.push_back(big);
  }
  progs = each;
  if (others) {
    for (const char* o : {"dialog", "whiptail"})
      if (installed(o)) progs.push_back(menuprogram(o));
      else std::fprintf(stderr, "%s is not installed: left out\n", o);
  }

  std::map<std::string, std::vector<RunResult>> results;
  for (int r = 0; r < runs; ++r)
    for (const Program& p : progs) {
      RunResult res = runone(p, term);
      if (res.ok) results[p.label].push_back(res);
      else std::fprintf(stderr, "%s: run %d failed\n", p.label.c_str(), r + 1);
    }

  const std::vector<std::string> menu = {"menu"};
  auto perkey = [](std::vector<std::string> phases, long Sample::*m) {
    return [=](const RunResult& r) {
      auto v = pick(r, phases);
      return v.empty() ? -1.0 : sumof(v, m) / double(v.size());
    };
  };
  auto perkeyll = [](std::vector<std::string> phases, long long Sample::*m, double scale) {
    return [=](const RunResult& r) {
      auto v = pick(r, phases);
      return v.empty() ? -1.0 : sumofll(v, m) / double(v.size()) * scale;
    };
  };
  auto ratio = [](std::vector<std::string> phases, long Sample::*a, long Sample::*b) {
    return [=](const RunResult& r) {
      auto v = pick(r, phases);
      double d = sumof(v, b);
      return d > 0 ? sumof(v, a) / d : -1.0;
    };
  };
  auto latency = [](std::vector<std::string> phases) {
    return [=](const RunResult& r) {
      std::vector<double> l;
      for (auto* s : pick(r, phases))
        if (s->latency >= 0) l.push_back(s->latency);
      return median(l);
    };
  };
  auto zoom = [](bool writes) {
    return [=](const RunResult& r) {
      auto v = pick(r, {"zoom"});
      if (v.empty()) return -1.0;
      return writes ? double(v[0]->writes) : v[0]->settle;
    };
  };
  const std::vector<Figure> figures = {
      {"menu key: bytes sent", "", perkey(menu, &Sample::bytes), 1},
      {"menu key: changed cells", "", perkey(menu, &Sample::cells), 1},
      {"menu key: bytes per changed cell", "", ratio(menu, &Sample::bytes, &Sample::cells), 2},
      {"menu key: ideal bytes (the limit)", "", perkey(menu, &Sample::ideal), 1},
      {"menu key: bytes / limit", "", ratio(menu, &Sample::bytes, &Sample::ideal), 3},
      {"menu key: write() calls", "", perkeyll(menu, &Sample::writes, 1), 2},
      {"menu key: key to first byte", "ms", latency(menu), 3},
      {"menu key: CPU", "us", perkeyll(menu, &Sample::cpu, 1e-3), 0},
      {"all keys: bytes / limit, frame by frame", "", ratio({}, &Sample::bytes, &Sample::idealframes), 3},
      {"  splash key: bytes / limit", "", ratio({"splash"}, &Sample::bytes, &Sample::ideal), 3},
      {"  bar keys: bytes / limit", "", ratio({"bar"}, &Sample::bytes, &Sample::ideal), 3},
      {"  pull-down drop: bytes / limit", "", ratio({"drop"}, &Sample::bytes, &Sample::ideal), 3},
      {"  form keys: bytes / limit", "", ratio({"form"}, &Sample::bytes, &Sample::ideal), 3},
      {"  form field moves: bytes / limit", "", ratio({"field"}, &Sample::bytes, &Sample::ideal), 3},
      {"  15-item preview keys: bytes / limit", "", ratio({"menu15"}, &Sample::bytes, &Sample::ideal), 3},
      {"  15-item preview keys: bytes", "", perkey({"menu15"}, &Sample::bytes), 1},
      {"  warning zoom: bytes / limit, frame by frame", "", ratio({"zoom"}, &Sample::bytes, &Sample::idealframes), 3},
      {"  preview keys: bytes / limit, frame by frame", "", ratio({"preview"}, &Sample::bytes, &Sample::idealframes), 3},
      {"all keys: bytes per changed cell", "", ratio({}, &Sample::bytes, &Sample::cells), 2},
      {"all keys: write() calls per key", "", perkeyll({}, &Sample::writes, 1), 2},
      {"all keys: key to first byte", "ms", latency({}), 3},
      {"all keys: CPU per key", "us", perkeyll({}, &Sample::cpu, 1e-3), 0},
      {"warning zoom: key to last byte", "ms", zoom(false), 1},
      {"warning zoom: write() calls", "", zoom(true), 0},
      {"start to first frame", "ms", [](const RunResult& r) { return r.startms; }, 2},
      {"peak memory (VmHWM)", "MiB", [](const RunResult& r) { return double(r.hwm) / 1024; }, 2},
      {"CPU while waiting, 1 s", "us", [](const RunResult& r) { return double(r.idlecpu) / 1e3; }, 0},
      {"splash: wake-ups in 1 s", "", [](const RunResult& r) { return double(r.splashwakes); }, 0},
  };

  std::printf("TERM=%s, %d x %d, median of %d interleaved runs\n\n", term.c_str(), kCols, kRows, runs);
  std::printf("| %-46s |", "");
  for (const Program& p : progs) std::printf(" %10s |", p.label.c_str());
  std::printf("\n|%s|", std::string(48, '-').c_str());
  for (std::size_t i = 0; i < progs.size(); ++i) std::printf("%s|", std::string(12, '-').c_str());
  std::printf("\n");
  for (const Figure& f : figures) {
    std::string name = f.name + (f.unit.empty() ? "" : " (" + f.unit + ")");
    std::printf("| %-46s |", name.c_str());
    for (const Program& p : progs) {
      std::vector<double> v;
      for (const RunResult& r : results[p.label]) {
        double x = f.of(r);
        if (x >= 0) v.push_back(x);
      }
      if (v.empty()) std::printf(" %10s |", "-");
      else std::printf(" %10.*f |", f.decimals, median(v));
    }
    std::printf("\n");
  }
  return 0;
}
