// The three ways the line editor takes a value: as an integer, a real or a
// text. Each owns the text its value shows and the check that takes typed
// text back, so the editor itself knows no type letter.
#pragma once
#include <string>

#include "console/real48.h"
#include "base/types.h"

// The value of one field; the line editor uses the member of its edit kind.
struct editvalue {
  int16 i = 0;    // 'I'
  real48 r{};     // 'R', the runtime's 6-byte real
  std::string s;  // 'S', up to 80 characters
};

struct editkind {
  char letter;  // 'I', 'R' or 'S', as editfield is asked for it
  // A number is typed from the first cell, and a zero starts the edit empty.
  bool number;
  bool (*iszero)(const editvalue& v);
  // The value as the field shows it when not being edited.
  std::string (*shown)(const editvalue& v, int width, int decimals);
  // Takes the typed text (a number's text from its first cell, or every
  // cell of a text) into `v`; false with `errpos` on the 1-based cell of
  // the fault, `v` untouched.
  bool (*take)(const std::string& typed, int width, int decimals, editvalue& v, int& errpos);
};

// The edit kind of `letter`; any letter but 'I' and 'R' edits as 'S'.
const editkind& editkindof(char letter);
