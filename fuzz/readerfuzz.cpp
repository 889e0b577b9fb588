#include "readerfuzz.h"

#include <cstdio>
#include <cstdlib>

#include "menudesign/designfile.h"
#include "menudesign/designreader.h"
#include "menudesign/menuprogs.h"
#include "menudesign/unitwriter.h"
#include "support/full/opendesigns.h"
#include "windesign/winstmts.h"

namespace {

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "reader fuzz: %s\n", what);
  std::abort();
}

// Ends each line with CR LF, the last one too.
std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

void checkread(const DesignRead& d, std::size_t size) {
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

}  // namespace

void readerone(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkread(readdesign(text), size);
  // Every design of the file as --list and FILE:N read them; the last is
  // the one --open reads without a number.
  const DesignFile f = finddesigns(text);
  if (f.designs.empty() && f.fault.what.empty()) broken("no design and no fault");
  for (std::size_t k = 1; k <= f.designs.size(); ++k) {
    const DesignSpan& s = f.designs[k - 1];
    if (s.first > s.last || s.last >= f.lines.size()) broken("a design outside the file");
    checkread(readdesignof(f, k), size);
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
  // A unit and an include file with a menu and a window of every design.
  for (const Dialect* unitlang : dialects()) {
    UnitText u;
    u.dialect = unitlang;
    u.unitname = "screens";
    u.filename = "screens.bi";
    u.generator = "quorvane";
    u.command = "quorvane --unit";
    u.files = {"MENU.PAS"};
    int k = 0;
    for (const OpenCase& c : opencases()) {
      ++k;
      u.parts.push_back({{"m" + std::to_string(k), true, k, "MENU.PAS", &kPascalDialect, "r", "p"}, c.win, c.menu});
      u.parts.push_back({{"w" + std::to_string(k), false, k, "windows.txt", &kBasicDialect, "", ""}, c.win, {}});
    }
    seeds.push_back(crlf(unitlines(u)));
  }
  // The layouts a person gives a program: a byte-order mark, CR line ends,
  // no asterisk lines, comments and statements run together.
  const OpenCase c = opencases()[0];
  std::string pas = crlf(pasmenulines(c.menu, c.win, "73"));
  std::string cr, bare;
  for (char ch : pas)
    if (ch != '\n') cr += ch;
  for (const std::string& l : basmenulines(c.menu, c.win, "73"))
    if (l.find("****") == std::string::npos) bare += l + " ' note\n";
  seeds.push_back("\xEF\xBB\xBF" + cr);
  seeds.push_back(bare);
  seeds.push_back("(* a *) Openwin(5, { r } 10,\n 12,40,Attr(14,1),Attr(15,1),2,Attr(8,0),2,1); "
                  "Titlewin(2,Attr(14,1),'it''s'#39); // end\n");
  return seeds;
}
