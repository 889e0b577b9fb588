/*
 * Repeats one character n times; a count of 0 gives an empty string.
 */
#include "menudesign/fillstr.h"

std::string fillstr(byte n, char c) { return std::string(n, c); }
