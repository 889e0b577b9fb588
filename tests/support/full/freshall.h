// A fresh machine with every layer of the program reset, and a runner for
// the whole program on it.
#pragma once
#include "support/fresh.h"

void freshall(HeadlessBackend& hb, const std::vector<std::string>& args = {"quorvane"});

struct FreshAll {
  HeadlessBackend hb;
  explicit FreshAll(bool mono = false, std::vector<std::string> args = {"quorvane"});
  FreshAll& keys(const std::string& script) { hb.type(script); return *this; }
};

struct RunResult {
  bool ended = false;  // the program ended (Halt or return)
  int code = -1;       // its exit status when it ended
};
struct StartDesign;
// Run the whole program until it ends or waits for a key the script lacks;
// `open` as main passes a design read by --open.
RunResult runwhole(const StartDesign* open = nullptr);
