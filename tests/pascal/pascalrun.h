// Programs in Pascal against the library's unit: compiled with the one fpc
// command the README gives, run in tmux, and their screens read back as
// cells and compared with a frame the tool drew in the headless machine,
// shown on the same terminal by the same backend.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "support/buildtree.h"
#include "support/scratchdir.h"
#include "tmux/journeys.h"
#include "base/backend.h"

namespace pascalrun {

using journeys::Grid;

using ::buildtree;
using ::zokcfg;
inline std::string showframe() { return buildtree() + "/tests/showframe"; }

// fpc, the unit and the frame viewer are all there.
inline bool available() {
  int st = -1;
  runshell("command -v fpc >/dev/null 2>&1", &st);
  if (st != 0 || zokcfg().empty() || !TmuxSession::available()) return false;
  std::ifstream cfg(zokcfg());
  return cfg.good() && access(showframe().c_str(), X_OK) == 0;
}

#define NEED_PASCAL() \
  if (!pascalrun::available()) GTEST_SKIP() << "fpc, tmux or the library's unit missing"

// Compile `dir`/`file` (a .pas) with `fpc @zok.cfg`; the program lands
// beside it. Returns the compiler's output when it fails, else "".
inline std::string compile(const std::string& dir, const std::string& file) {
  int st = -1;
  std::string log = runshell("cd " + shellquote(dir) + " && fpc " + shellquote("@" + zokcfg()) + " " +
                                 shellquote(file) + " 2>&1",
                             &st);
  return st == 0 ? "" : log.empty() ? "fpc failed" : log;
}

inline void writebytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Write `lines` as `name`.pas in the scratch directory and compile it;
// "@DIR@" in a line becomes the directory, for a program that writes its
// reports beside itself whatever its current directory.
inline void program(const ScratchDir& dir, const std::string& name, const std::vector<std::string>& lines) {
  std::string text;
  for (std::string l : lines) {
    if (auto at = l.find("@DIR@"); at != std::string::npos) l.replace(at, 5, dir.path.string());
    text += l + "\n";
  }
  writebytes((dir.path / (name + ".pas")).string(), text);
  std::string log = compile(dir.path.string(), name + ".pas");
  ASSERT_EQ(log, "") << log;
}

// The options that run the compiled `name` in tmux.
inline TmuxSession::Options runoptions(const ScratchDir& dir, const std::string& name) {
  TmuxSession::Options o;
  o.program = (dir.path / name).string();
  return o;
}

// The pane once it has stopped changing (a zoom has run out, a frame has
// been sent whole): the same picture three reads in a row.
inline Grid settled(const TmuxSession& t, double seconds = 10) {
  std::string last;
  int same = 0;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    std::string now = t.screenansi();
    same = (now == last && now.find_first_not_of(" \n") != std::string::npos) ? same + 1 : 0;
    if (same >= 3) break;
    last = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return journeys::parsegrid(last);
}

// A cell as the eye tells it apart: its character, colours and flags; a
// blank's foreground cannot be seen.
inline std::string seen(const journeys::Cell& c) {
  journeys::Cell k = c;
  if (k.ch == " " || k.ch.empty()) {
    k.ch = " ";
    k.fg = -1;
  }
  return "'" + k.ch + "' " + journeys::look(k);
}

// The frame as the tool shows it on this terminal, read back from tmux.
// `path` is where the frame is saved for the viewer.
inline Grid toolshows(const Frame& f, const std::vector<std::string>& env, const std::string& path) {
  writebytes(path, std::string(reinterpret_cast<const char*>(f.cells.data()), f.cells.size()));
  TmuxSession::Options o;
  o.program = showframe();
  o.env = env;
  o.args = {path};
  TmuxSession shown(o);
  EXPECT_TRUE(shown.start());
  Grid g = settled(shown);
  shown.keys("Space");
  EXPECT_EQ(shown.waitexit(), 0) << shown.stderrtext();
  return g;
}

// The pane's characters, row after row.
inline std::string text(const Grid& g) {
  std::string s;
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) s += g[std::size_t(r)][std::size_t(c)].ch.empty() ? " " : g[std::size_t(r)][std::size_t(c)].ch;
    s += "\n";
  }
  return s;
}

// Every cell of `got` that differs from `want` outside `allowed(row, col)`,
// one line each.
template <typename Allowed>
std::string differences(const Grid& want, const Grid& got, Allowed allowed) {
  std::string out;
  int n = 0;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      if (allowed(r, c)) continue;
      std::string w = seen(want[std::size_t(r)][std::size_t(c)]), g = seen(got[std::size_t(r)][std::size_t(c)]);
      if (w != g && ++n <= 40)
        out += "  row " + std::to_string(r) + " col " + std::to_string(c) + ": preview " + w + ", program " + g + "\n";
    }
  if (n > 40) out += "  ... " + std::to_string(n) + " cells in all\n";
  return out;
}

}  // namespace pascalrun
