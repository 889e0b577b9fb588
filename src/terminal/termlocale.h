// Choosing how glyphs reach the terminal: UTF-8 where a UTF-8 locale can
// be had, else plain drawing.
#pragma once
#include <string>
#include <vector>

// Take the user's character type (nothing else of the locale); when it is
// the bare C or POSIX locale, switch to the first UTF-8 locale of
// `candidates` that exists. Returns whether the character type is UTF-8
// afterwards.
bool useutf8locale(const std::vector<std::string>& candidates = {"C.UTF-8", "C.utf8", "en_US.UTF-8",
                                                                  "en_US.utf8"});
// The current character type is UTF-8.
bool utf8ctype();
