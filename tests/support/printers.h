// How GoogleTest prints the screen's types in a failure: a Frame as its
// pictures, a Key by its name. The build includes this file into every test
// file, because a type must print the same way in all of them (one printer
// per type in a program), and a file that forgot it would print hex bytes.
#pragma once
#include <iosfwd>

#include "base/backend.h"

void PrintTo(const Frame& f, std::ostream* os);
void PrintTo(const Key& k, std::ostream* os);
