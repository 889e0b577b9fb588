// --open FILE [SUFFIX]: a design the tool wrote, read before the terminal
// is taken, then put into the forms as if typed there.
#pragma once
#include <string>
#include <vector>

#include "menudesign/designfile.h"
#include "menudesign/designreader.h"

struct StartDesign {
  DesignRead read;
  // A design of a unit is saved to the file it came from; any other to the
  // file opened (the command line's name, less a ":N" of `numbertail` bytes).
  std::string unitfile;
  std::size_t numbertail = 0;
};

// FILE or FILE:N as named on the command line, read: the N-th design of
// FILE (no :N, the last). A FILE that exists under the whole name, colon
// and all, is that file. `error` is the line for standard error when it
// will not do.
struct NamedDesign {
  NamedDesign() = default;
  NamedDesign(const NamedDesign&) = delete;  // `designs` looks into `text`
  NamedDesign& operator=(const NamedDesign&) = delete;
  std::string file;          // the file read
  std::size_t number = 0;    // the design's number in it
  bool numbered = false;     // the name gave it
  DesignFile designs;        // all of them
  std::string text;          // the file's bytes, which `designs` looks into
  DesignRead read;
  std::string error;
};
// Reads it into a NamedDesign made for it.
void readnamed(const std::string& name, NamedDesign& out);
// The line for standard error about a design of `file` that cannot be read
// (the name shown with its unprintable bytes escaped).
std::string faultline(const std::string& file, const ReadFault& f);

struct OpenOutcome {
  bool asked = false;  // the first argument is --open
  std::string error;   // the line for standard error when the file will not do
  StartDesign design;
};

// Reads the file the arguments name; never writes or locks it. A file
// larger than any design is refused rather than read.
OpenOutcome openfromargs(const std::vector<std::string>& args);

// The records filled from the design and checked as the forms check them
// when left; called on the main screen, before the menu bar runs.
void startwithdesign(const StartDesign& d);

// The suffix the generated code is to name: the one given after the file,
// else the file's own, else the default.
std::string opensuffix(const StartDesign& d);
