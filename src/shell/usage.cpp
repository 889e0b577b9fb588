/*
 * Builds the texts the program gives about itself as plain strings, with no console call, so they
 * can be had without a terminal. infoanswer looks at the first argument and hands back the usage
 * text, the version line or nothing; nothing means the arguments ask for something else, such as a
 * suffix or --open. No state is kept between calls.
 */
#include "shell/usage.h"

#include "quorvane_version.h"

// One literal joined from adjacent pieces, so each piece carries its own line end, and one without
// it would run into the next. Some of what it says is also fixed elsewhere and has to change
// together with it: the default suffix 73 is set in startup and again in opensuffix, and the
// --open and --unit forms are repeated in the error lines of openfromargs and writeunit.
std::string usagetext() {
  // The manual page (docs/quorvane.1) says the same at more length; a test
  // checks that the files, keys, variables and statuses named here are there.
  return "Usage: quorvane [SUFFIX]\n"
         "       quorvane --open FILE[:N] [SUFFIX]\n"
         "       quorvane --list FILE[:N]\n"
         "       quorvane --unit OUT.pas|OUT.bi NAME=FILE[:N]...\n"
         "       quorvane --help | --version\n"
         "\n"
         "Design a framed pop-up window and a vertical pick-list menu for the ZOK\n"
         "(Pascal) and ZUV (Basic) text-window library on an 80 x 25 PC text screen,\n"
         "preview them, and write the code that shows them.\n"
         "\n"
         "SUFFIX is the library's version suffix, default 73: the generated code uses\n"
         "the unit ZOK<SUFFIX> and includes ZUV<SUFFIX>.INC. It is used unchanged;\n"
         "only --help, --version, --open, --list and --unit, exactly so and first,\n"
         "are not a suffix.\n"
         "\n"
         "--open FILE starts with the last design in FILE back in the forms: a menu\n"
         "program the tool wrote (the window and the menu) or windows.txt (its last\n"
         "window). The suffix is the one the program names unless SUFFIX is given.\n"
         "FILE:N names the N-th design of FILE, wherever a design file is named.\n"
         "\n"
         "--list FILE prints the designs FILE holds, one a line, numbered from 1.\n"
         "--unit writes OUT whole, a Pascal unit (.pas) or a Basic include file\n"
         "(.bi), with open<NAME> and close<NAME> for each design, and for a menu\n"
         "run<NAME> and a constant per item; a build runs it when a design changes.\n"
         "\n"
         "Files written in the current directory (appended to, created if missing):\n"
         "  windows.txt      the openwin and titlewin statements of each saved window\n"
         "  NAME.pas         a Pascal menu program (TESTMENU.PAS when no name is given)\n"
         "  NAME.bas         a Basic menu program (TESTMENU.BAS when no name is given)\n"
         "\n"
         "Keys:\n"
         "  arrows, Enter    move in a menu and choose; a first letter chooses too\n"
         "  Esc              leave a menu or a form; Esc on the menu bar quits\n"
         "  Up, Down         previous and next field of a form; Enter goes on too\n"
         "  Left, Right      move in a field; Ins, Del, Backspace edit it\n"
         "  F1               help in a form\n"
         "  F2               save with the names shown, in a save form\n"
         "\n"
         "Environment:\n"
         "  NO_COLOR         set and not empty: run as a monochrome display\n"
         "  TERM             the terminal type; the screen needs 80 x 25 cells\n"
         "  ESCDELAY         milliseconds that tell a lone Esc from a key's sequence\n"
         "\n"
         "Exit status:\n"
         "  0                normal end (Quit, or Esc on the menu bar)\n"
         "  1                no terminal, or one that cannot show a full screen\n"
         "  2                --open, --list, --unit: the file is missing, unreadable or\n"
         "                   has no design that can be read (stderr names the line),\n"
         "                   or --unit refuses a name; nothing is written\n"
         "  2-255            a DOS error number after a run-time error: 5 when a file\n"
         "                   may not be written, 101 when the disk is full (see stderr)\n"
         "  128+n            ended by signal n: 143 after SIGTERM, 129 on a hang-up\n";
}

// QUORVANE_VERSION has to be a string literal, because the compiler joins it to its neighbours; a
// bare number or a variable would not compile. writeunit joins it the same way.
std::string versiontext() { return "quorvane " QUORVANE_VERSION "\n"; }

std::optional<std::string> infoanswer(const std::vector<std::string>& args) {
  // args[1] is the first argument after the program's name, so a run without arguments has fewer
  // than two entries and gets no answer; the test also keeps the index below in range.
  if (args.size() < 2) return std::nullopt;
  // The whole word is compared, letter case included, and later arguments are not looked at:
  // "--help 73" gives the usage text, "73 --help" gives nothing.
  if (args[1] == "--help") return usagetext();
  if (args[1] == "--version") return versiontext();
  return std::nullopt;
}
