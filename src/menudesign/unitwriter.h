// The text of a unit (Pascal) or include file (Basic) generated from
// designs: for each design, under its name, a procedure that opens its
// window and one that closes it, and for a menu program its menu record
// kept between calls, a function that runs the menu once, and a constant
// per item. Each design's section is framed by asterisk lines with a marker
// under the first (unitmarker.h), and holds the statements the readers of
// menu programs and windows take, so the unit opens again as its designs.
#pragma once
#include <string>
#include <vector>

#include "menudesign/menuparams.h"
#include "menudesign/unitmarker.h"
#include "shared/dialect.h"
#include "windesign/winparams.h"

struct UnitPart {
  UnitMarker marker;  // name, where it was read from, how it was saved
  WinParams win;
  MenuParams menu;    // when marker.menu
};

struct UnitText {
  const Dialect* dialect = &kPascalDialect;  // a Pascal unit, or a Basic include file
  std::string unitname;            // the Pascal unit's name
  std::string filename;            // the file's own name, for the Basic header
  std::string suffix = "73";       // the library's version suffix
  std::string generator;           // "quorvane 1.0.0"
  std::string command;             // the command that writes it
  std::vector<std::string> files;  // the design files it was made from
  std::vector<UnitPart> parts;
};

std::vector<std::string> unitlines(const UnitText& u);

// The private procedure (SUB) that sets up the menu record of design `name`.
std::string unitinitname(const std::string& name);

// The constant of each item (1 to itemcount): `name`_ and the item's letters
// and digits upper-cased; `name`_ITEM<k> for an item with neither or whose
// constant an earlier item already has.
std::vector<std::string> itemconstants(const std::string& name, const MenuParams& m);

// Every name the unit declares for a part, in a unit of language `d`: what
// must not clash with another part's or the library's.
std::vector<std::string> partidentifiers(const UnitPart& p, const Dialect& d);

// A comment line in the language `d` ("{ text }", "' text"), and how it begins.
std::string commentline(const Dialect& d, const std::string& text);
std::string commentstart(const Dialect& d);
// What names the library in a unit, before its suffix: "uses ZOK" in
// Pascal, "Include ZUV" in the header of a Basic include file.
std::string libraryhead(const Dialect& d);
