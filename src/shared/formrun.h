// One way to run a form, for every form of the designers: it is edited from
// its remembered field until the user leaves it, its rules are checked when
// it is left with Esc, and the caller is told how it ended.
#pragma once
#include <cstddef>

#include "forms/editform.h"
#include "base/types.h"

// A form as a designer runs it, in the window the designer opened and
// labelled for it.
struct formspec {
  byte* rec;
  std::size_t recsize;
  const fielddesc* fields;
  int16 count;
  int16& curfield;        // the form's remembered field, kept between visits
  byte normattr;          // the values not under edit
  bool savekey = false;   // F2 leaves it too: the save forms
};

enum class formoutcome {
  passed,  // Esc, the values passing the rules (a form without rules always)
  failed,  // Esc, the rules failing and the user not rechecking (N)
  save,    // F2 on a save form
};

// The error number of a form's rules for the values in its record; 0 when
// they pass. A failure is shown by `warning`, whose Y resumes the editing.
using formrules = int16 (*)();

// Runs `form`. F1 shows the help window and the form resumes; every other
// way out of editform but Esc (and F2 where the form saves) resumes it at
// once on the field where it stopped. With `checkfirst` the values already
// in the record are checked before any editing, the form drawn behind, as
// if the user had typed them and pressed Esc. `doneflag` ends the loop
// and is false again when this returns.
formoutcome runform(const formspec& form, formrules rules = nullptr, bool checkfirst = false);
