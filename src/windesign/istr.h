// Decimal text of a 16-bit integer: a minus sign when negative, no
// leading zeros or blanks. The generators write every number with it.
#pragma once
#include <string>

#include "base/types.h"

std::string istr(int16 n);
