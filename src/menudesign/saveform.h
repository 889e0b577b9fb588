// What the Pascal and Basic save forms share: the save window with its
// names form, and the appending of a generated program to its file.
#pragma once
#include <string>
#include <vector>

#include "forms/editform.h"
#include "base/types.h"
#include "shared/dialect.h"

struct savelabel {
  int16 row;
  const char* text;  // written at window column 15
};

// The save window: the names form over `menuparams`, edited until Esc
// (leave, nothing written) or F2 (`save` runs with the window still open);
// F1 shows the help window and resumes the form.
void savedialog(const fielddesc* fields, int16 count, int16& curfield, const savelabel* labels,
                int nlabels, void (*save)());

// Append `lines` to `filename` with the language's extension (its default
// file when the name is empty), then say so in the bottom frame of the save
// window and wait for a key.
void appendprogram(const std::string& filename, const Dialect& d,
                   const std::vector<std::string>& lines);

// `s` with the letters a to z upper-cased.
std::string upcased(std::string s);
