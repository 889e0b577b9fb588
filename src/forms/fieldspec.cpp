#include "forms/fieldspec.h"

namespace {

int digit(char c) { return int(byte(c)) - 48; }

}  // namespace

fieldspec parsefield(const fielddesc& d, std::size_t recsize) {
  fieldspec f;
  if (d.size() != 11) return f;
  long offset = digit(d[1]) * 100 + digit(d[2]) * 10 + digit(d[3]);
  f.col = byte(digit(d[4]) * 10 + digit(d[5]));
  f.row = byte(digit(d[6]) * 10 + digit(d[7]));
  f.width = int16(digit(d[8]) * 10 + digit(d[9]));
  f.decimals = int16(digit(d[10]));
  const fieldkind* kind = findkind(d[0]);
  if (kind == nullptr) return f;
  long size = kind->size(f.width);
  bool sound = size > 0 && f.width >= 1 && f.width <= 80 && offset >= 1 &&
               offset - 1 + size <= long(recsize);
  if (!sound) return f;
  f.kind = kind;
  f.offset = std::size_t(offset - 1);
  return f;
}

std::string readstring(const byte* rec, std::size_t recsize, std::size_t off) {
  if (off >= recsize) return {};
  std::size_t len = rec[off];
  if (len > recsize - off - 1) len = recsize - off - 1;
  return std::string(reinterpret_cast<const char*>(rec + off + 1), len);
}
