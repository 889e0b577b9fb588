/*
 * Widens to int so that std::to_string gives decimal digits, not a character.
 */
#include "windesign/istr.h"

std::string istr(int16 n) { return std::to_string(int(n)); }
