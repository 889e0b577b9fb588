/*
 * Leaves f open for appending, making an empty file when the first Append fails.
 */
#include "windesign/appendopen.h"

#include "console/runtime.h"

void openappend(TextFile& f, const std::string& name) {
  Assign(f, name);
  Append(f);
  if (IOResult() != 0) {
    Rewrite(f);
    Close(f);
    Append(f);
    if (IOResult() != 0) RunError(2, name);  // the file vanished again
  }
}
