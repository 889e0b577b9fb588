// A string of n copies of one character.
#pragma once
#include <string>

#include "base/types.h"

std::string fillstr(byte n, char c);
