// Text that crosses between the emulated PC and the operating system. Inside,
// text is code page 437 bytes; file names leave in the user's locale
// encoding (the characters the user saw and typed, not their PC bytes), and
// the command line comes in through the locale as typed keys do.
#pragma once
#include <string>

// Each code page 437 byte as its character (control positions as their
// pictures, as the screen shows them), in the current LC_CTYPE encoding;
// a character the locale cannot encode goes out as UTF-8.
std::string localefromcp437(const std::string& cp437);
// A string in the current LC_CTYPE encoding as code page 437 bytes: ASCII
// as it stands, other characters as their byte where code page 437 has
// one, else dropped, as such a key would be; a byte that does not decode
// is taken as a Latin-1 character.
std::string cp437fromlocale(const std::string& text);
