#include "readerfuzz.h"

#include <cstdio>
#include <cstdlib>

#include "menudesign/designreader.h"
#include "menudesign/menuprogs.h"
#include "support/full/opendesigns.h"
#include "windesign/winstmts.h"

namespace {

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "reader fuzz: %s\n", what);
  std::abort();
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace

void readerone(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  DesignRead d = readdesign(text);
  if (!d.ok) {
    if (d.fault.what.empty()) broken("a fault without a message");
    if (d.fault.line < 0 || std::size_t(d.fault.line) > size + 1) broken("a fault past the end");
    for (char c : d.fault.what)
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
        broken("a message with a byte that is not printable ASCII");
    return;
  }
  if (d.dialect == nullptr) broken("no language");
  if (d.menu) {
    const int n = d.menuparams.itemcount();
    if (n > 15) broken("more items than a menu holds");
    // What was read can be written: the generators take it as they take a form's values.
    std::vector<std::string> again = menuprogram(*d.dialect, d.menuparams, d.win, d.suffix);
    if (again.empty()) broken("nothing generated");
  } else {
    winstmts(d.win, *d.dialect);
  }
}

std::vector<std::string> readerseeds() {
  std::vector<std::string> seeds;
  for (const OpenCase& c : opencases()) {
    for (const Dialect* lang : dialects()) {
      seeds.push_back(crlf(menuprogram(*lang, c.menu, c.win, lang == &kPascalDialect ? "73" : "80")));
      seeds.push_back(crlf(winstmts(c.win, *lang)));
    }
  }
  return seeds;
}
