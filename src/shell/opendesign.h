// --open FILE [SUFFIX]: a design the tool wrote, read before the terminal
// is taken, then put into the forms as if typed there.
#pragma once
#include <string>
#include <vector>

#include "menudesign/designreader.h"

struct StartDesign {
  DesignRead read;
};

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
