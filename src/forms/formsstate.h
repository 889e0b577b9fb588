// Program-wide state of the form editor.
#pragma once

struct Forms {
  bool insertmode = false;  // insert (true) or overwrite typing, for every field
};
extern Forms fm;
