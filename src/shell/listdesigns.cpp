/*
 * Builds the listing of the designs in a file, one padded line for each. listdesigns resolves the
 * name, reads each design asked for and joins its columns to the summary from describe, which
 * passes titles and items through shown. Any fault ends the run with a message and no listing.
 */
#include "shell/listdesigns.h"

#include "base/exitstatus.h"
#include "shell/opendesign.h"

namespace {

// A text of the design as a terminal shows it safely: code page 437's own
// characters past ASCII, and control codes, as '?'.
std::string shown(const std::string& s) {
  std::string t = "\"";
  // Works whether char is signed or not: a byte above 127 is either negative or greater than 126,
  // and becomes '?' both ways.
  for (char c : s) t += (c >= 32 && c <= 126) ? c : '?';
  return t + "\"";
}

std::string describe(const DesignRead& d, const DesignSpan& s) {
  std::string t = s.unit ? s.unit->name + ": " : "";
  std::vector<std::string> titles;
  for (int k = 1; k <= 6; ++k)
    if (!d.win.title(k).empty()) titles.push_back(shown(d.win.title(k)));
  // Only a plain window is told apart by its place and size; a menu program gets its first items
  // instead.
  if (!d.menu)
    t += "row " + std::to_string(d.win.row()) + " col " + std::to_string(d.win.col()) + ", " +
         std::to_string(d.win.rows()) + " x " + std::to_string(d.win.cols()) + "; ";
  if (titles.empty()) t += "no titles";
  for (std::size_t i = 0; i < titles.size(); ++i)
    t += (i == 0 ? (titles.size() == 1 ? "title " : "titles ") : ", ") + titles[i];
  if (d.menu) {
    const int n = d.menuparams.itemcount();
    t += "; items ";
    for (int i = 1; i <= n && i <= 3; ++i) t += (i > 1 ? ", " : "") + shown(d.menuparams.item(i));
    // Five items show as the first three followed by ", ... (5)", the number being the full count.
    if (n > 3) t += ", ... (" + std::to_string(n) + ")";
  }
  return t;
}

std::string padded(std::string s, std::size_t width) {
  // A text already as wide as its column is neither cut nor given a blank, so the widths leave
  // room: "menu program" has 12 characters in a column of 14.
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

}  // namespace

int listdesigns(const std::vector<std::string>& args, std::string& out, std::string& err) {
  if (args.size() != 3) {
    err = "--list needs the name of one file the tool wrote: quorvane --list FILE[:N]";
    return exitstatus::kCannotOpen;
  }
  NamedDesign named;
  readnamed(args[2], named);
  if (!named.error.empty()) {
    err = named.error;
    return exitstatus::kCannotOpen;
  }
  const std::size_t count = named.designs.designs.size();
  std::string text;
  // With a number given both bounds meet, so FILE:2 lists design 2 alone. Designs count from 1,
  // the vector from 0.
  for (std::size_t k = named.numbered ? named.number : 1; k <= named.number && k <= count; ++k) {
    const DesignSpan& s = named.designs.designs[k - 1];
    const DesignRead d = readdesignof(named.designs, k);
    if (!d.ok) {
      err = faultline(named.file, d.fault);
      return exitstatus::kCannotOpen;
    }
    text += padded(std::to_string(k), 3) + padded(d.menu ? "menu program" : "window", 14) +
            padded(d.dialect->name, 8) +
            padded("line " + std::to_string(s.first + 1), 11) + describe(d, s) + "\n";
  }
  // Set only once every design has been read, so a fault in a later one leaves out untouched.
  out = text;
  return exitstatus::kOk;
}
