// The kinds of form field, one entry each: the letter a descriptor names it
// by, the bytes its value takes in the record, how it is drawn, and how its
// value goes to the line editor and back into the record.
#pragma once
#include <cstddef>

#include "forms/editkinds.h"
#include "base/types.h"

struct fieldspec;

struct fieldkind {
  char letter;  // 'B' 'C' 'D' 'I' 'M' 'R' 'S'
  // The line editor's kind ('I', 'R', 'S'); 0 for a field the edit pass
  // never stops on.
  char editas;
  // Bytes of the record its value takes for a field `width` cells wide; 0
  // for a kind with no value.
  long (*size)(int width);
  // Draws the value at the cursor (the field's first cell) in TextAttr.
  void (*draw)(const fieldspec& f, const byte* rec, std::size_t recsize);
  void (*load)(const fieldspec& f, const byte* rec, std::size_t recsize, editvalue& v);
  void (*store)(const fieldspec& f, byte* rec, const editvalue& v);

  bool displayonly() const { return editas == 0; }
  bool drawn() const { return draw != nullptr; }
};

// The kind a type letter names, or nullptr for a letter that names none.
const fieldkind* findkind(char letter);
// The kind of a field that is neither drawn nor edited ('D').
const fieldkind& nofield();
