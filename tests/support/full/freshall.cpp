/*
 * Clears the state shared by the program and both designers, starts the lower layers through
 * freshmachine, and runs the whole program on the result. runwhole turns the backend's exceptions
 * into a RunResult: Halted supplies the exit code, while ScriptDone leaves ended false and the
 * code at -1.
 */
#include "support/full/freshall.h"

#include "menudesign/menuparams.h"
#include "shared/sharedstate.h"
#include "shell/program.h"
#include "windesign/winparams.h"

void freshall(HeadlessBackend& hb, const std::vector<std::string>& args) {
  sh = Shared{};
  wd = WinDesign{};
  md = MenuDesign{};
  freshmachine(hb, args);
}

FreshAll::FreshAll(bool mono, std::vector<std::string> args) : hb(mono) { freshall(hb, args); }

RunResult runwhole(const StartDesign* open) {
  RunResult r;
  try {
    r.code = runprogram(open);
    r.ended = true;
  } catch (const Halted& h) {
    r.ended = true;
    r.code = h.code;
  } catch (const ScriptDone&) {
  }
  return r;
}
