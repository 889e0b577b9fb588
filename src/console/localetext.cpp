/*
 * Converts text byte by byte to and from the current locale's encoding, going through Unicode code
 * points. Neither direction fails: each has a fallback for characters the locale can't handle.
 */
#include "console/localetext.h"

#include <climits>
#include <cwchar>

#include "base/cp437.h"

std::string localefromcp437(const std::string& cp437) {
  std::string out;
  std::mbstate_t st{};
  char buf[MB_LEN_MAX];
  for (byte b : bytesof(cp437)) {
    char32_t u = cp437glyph(b);
    std::size_t n = std::wcrtomb(buf, wchar_t(u), &st);
    if (n == std::size_t(-1)) {
      // A failed conversion leaves the shift state unspecified, so it is cleared before the next
      // byte uses it.
      st = std::mbstate_t{};
      appendutf8(out, u);
    } else {
      out.append(buf, n);
    }
  }
  return out;
}

std::string cp437fromlocale(const std::string& text) {
  std::string out;
  std::mbstate_t st{};
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {  // ASCII is the same in code page 437
      out += char(b);
      ++i;
      st = std::mbstate_t{};
      continue;
    }
    wchar_t w = 0;
    std::size_t n = std::mbrtowc(&w, text.data() + i, text.size() - i, &st);
    char32_t u;
    // The error results are huge size_t values and 0 would never advance, so n becomes 1: a lone
    // E9h in a UTF-8 locale is read as U+00E9.
    if (n == std::size_t(-1) || n == std::size_t(-2) || n == 0) {
      st = std::mbstate_t{};
      u = b;  // not the locale's: a Latin-1 character
      n = 1;
    } else {
      u = char32_t(w);
    }
    if (auto c = cp437fromunicode(u)) out += char(*c);
    i += n;
  }
  return out;
}
