// A system call the terminal platform relies on failed (a mode, a signal
// disposition, a descriptor flag): the first failure is kept here and told
// the user once, after the terminal is given back. Not for signal handlers.
#pragma once
#include <string>

// Note that `call` failed, with errno's reason; only the first is kept. A
// terminal that has gone away (EIO) is no news to anyone and not noted.
void notetrouble(const char* call);
// A call's result checked: a negative one is noted; true when it is not.
bool checked(int result, const char* call);
// The note, once: empty afterwards.
std::string taketrouble();
