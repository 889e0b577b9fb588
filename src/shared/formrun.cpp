#include "shared/formrun.h"

#include "base/keycodes.h"
#include "shared/prompts.h"
#include "shared/sharedstate.h"
#include "winlib/screen.h"

namespace {

// The field under edit is black on light grey in every form.
byte editattr() { return byte(attr(0, 7)); }

// Edits until Esc (false) or, on a save form, F2 (true).
bool edituntilleft(const formspec& form) {
  for (;;) {
    CursorOn();
    editform(form.rec, form.recsize, form.fields, form.count, sh.formexit, form.curfield, 'N',
             editattr(), form.normattr);
    CursorOff();
    if (sh.formexit == 0) return false;
    if (form.savekey && sh.formexit == scancode::fkey(2)) return true;
    if (sh.formexit == scancode::fkey(1)) edithelp();
  }
}

}  // namespace

formoutcome runform(const formspec& form, formrules rules, bool checkfirst) {
  // editform only draws a form whose start field it has no descriptor
  // for, which would leave this loop drawing for ever: such a remembered
  // field starts the form on its first field.
  if (form.curfield < 1 || form.curfield > form.count) form.curfield = 1;
  sh.formexit = 1;
  formoutcome outcome = formoutcome::passed;
  sh.doneflag = false;
  if (checkfirst)
    editform(form.rec, form.recsize, form.fields, form.count, sh.formexit, form.curfield, 'D',
             editattr(), form.normattr);
  while (!sh.doneflag) {
    bool save = !checkfirst && edituntilleft(form);
    checkfirst = false;
    sh.doneflag = true;
    if (save) {
      outcome = formoutcome::save;
    } else if (int16 err = rules != nullptr ? rules() : 0; err != 0) {
      outcome = formoutcome::failed;
      warning(err);  // Y clears doneflag: back to editing, on the field left
    } else {
      outcome = formoutcome::passed;
    }
  }
  sh.doneflag = false;
  return outcome;
}
