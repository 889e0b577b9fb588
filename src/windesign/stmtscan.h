// Reading back the statements the generators write: words in any letter
// case with any blanks between them, numbers as a form field takes them
// typed, and texts between quotes. The readers of windows.txt and of the
// menu programs are built on it, over the statements of statements.h.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"
#include "windesign/statements.h"

// Why a reading stopped: the file's line (1-based) and what was expected.
struct ReadFault {
  int line = 0;
  std::string what;
};

// The text cut into lines at CR LF, LF or a CR alone, as editors on any
// system end them; a UTF-8 byte-order mark at the start and a DOS
// end-of-file mark (code 26) at the very end are dropped.
std::vector<std::string_view> splitlines(std::string_view text);

struct LineScan {
  std::string_view text;
  int line = 0;        // the line's number in the file, for faults
  std::size_t pos = 0;
  Statement st{};  // where the text came from, when a statement

  LineScan(std::string_view t, int lineno) : text(t), line(lineno) {}
  explicit LineScan(const Statement& s) : text(s.text), line(s.line()), st(s) {}

  // The file line of the text at `pos` (after blanks), for a fault.
  int where();

  void blanks();                     // skip spaces and tabs
  // After blanks: `w` in any letter case, not followed by a letter, digit
  // or '_'; moves past it only when it is there.
  bool keyword(std::string_view w);
  bool sym(char c);                  // after blanks: the character c
  bool atend();                      // nothing but blanks left
  // After blanks: the characters up to the next blank or one of `stops`.
  std::string_view token(std::string_view stops);
  // What is left of the line, blanks at both ends cut off.
  std::string_view rest() const;
};

// `s` with blanks cut off both ends.
std::string_view trimblanks(std::string_view s);
// Equal but for the letter case of a to z.
bool sameletters(std::string_view a, std::string_view b);
// Where `w` first occurs in `s` from `from` on, in any letter case; npos
// when it does not.
std::size_t findletters(std::string_view s, std::string_view w, std::size_t from = 0);
// A letter, digit or '_': a character that goes on a name.
bool isnamechar(char c);

// A number for an integer field `width` places wide, written as the field
// takes it typed (sign, digits, or '$' and hexadecimal digits), up to the
// next blank, ',', ')', ']', ';' or ':'. `name` says in a fault which value
// it is.
bool readnumber(LineScan& s, int width, const std::string& name, int16& out, ReadFault& fault);

// After blanks: a text as `lang` writes it, at most `cap`
// characters. Pascal: pieces between apostrophes, '' inside one standing
// for one, and #n character codes beside them ('Don'#39't'). Basic: texts
// between double quotes and CHR$(n) joined by +. Moves past the last piece.
bool readquoted(LineScan& s, Grammar lang, int cap, const std::string& name, std::string& out,
                ReadFault& fault);

// "attr(fore,back)" or "FNAttr(fore,back)", any letter case, two 3-place
// numbers.
bool readattr(LineScan& s, const std::string& name, int16& fore, int16& back, ReadFault& fault);

// A fault at the scan's line: "expected WHAT, found ..." with what stands there.
ReadFault expected(const LineScan& s, const std::string& what);

// The statement ends here, as it must after `what`; else a fault that
// names what `lang` ends a statement with (a semicolon left out runs two
// statements together, and the second must not be lost unseen).
bool statementends(LineScan& s, Grammar lang, const std::string& what, ReadFault& fault);
