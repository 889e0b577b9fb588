#include "shell/opendesign.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "menudesign/menudesign.h"
#include "menudesign/menuparams.h"
#include "shared/sharedstate.h"
#include "windesign/windesign.h"
#include "windesign/winparams.h"
#include "base/types.h"
#include "console/runtime.h"

namespace {

// Far more than the longest program the tool writes (about 4 KiB), and
// little enough to hold in memory.
constexpr off_t kMaxFile = 16 << 20;
// The readers hold every line as a view (16 bytes), so a file of line ends
// alone would cost 16 times its size: far more lines than any design the
// tool wrote has (a windows.txt of a thousand windows has 3000) are
// refused before it is split, which keeps the cost near twice the file.
constexpr std::size_t kMaxLines = 1 << 20;

// The lines of `text`, ended by LF, CR LF or a CR alone.
std::size_t countlines(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++n;
  return n + 1;
}

// A file name as the error line shows it: every byte that is not printable
// ASCII (controls, DEL, the 8-bit controls, UTF-8) as \xHH, and a
// backslash doubled, so that a name met through a wildcard cannot drive
// the user's terminal and still says which file it was.
std::string shownname(const std::string& path) {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (byte c : bytesof(path)) {
    if (c == '\\') out += "\\\\";
    else if (c >= 32 && c < 127) out += char(c);
    else out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
  }
  return out;
}

// The whole file, or the reason it cannot be had (`name` is the path as
// the error shows it).
bool readwhole(const std::string& path, const std::string& name, std::string& text, std::string& error) {
  // Non-blocking, so a FIFO is refused below instead of waiting for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read " + name + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) error = "cannot read " + name + ": " + std::strerror(errno);
  else if (S_ISDIR(st.st_mode)) error = "cannot read " + name + ": " + std::strerror(EISDIR);
  else if (!S_ISREG(st.st_mode)) error = "cannot read " + name + ": not a regular file";
  else if (st.st_size > kMaxFile)
    error = name + ": " + std::to_string(st.st_size) +
            " bytes, too large to be a design the tool wrote (at most 16 MiB)";
  ok = ok && error.empty();
  if (ok) text.reserve(std::size_t(st.st_size));  // one buffer, not a doubling chain
  char buf[65536];
  while (ok) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + name + ": " + std::strerror(errno);
      ok = false;
    } else if (n == 0) {
      break;
    } else if (text.size() + std::size_t(n) > std::size_t(kMaxFile)) {
      error = name + ": too large to be a design the tool wrote (at most 16 MiB)";
      ok = false;
    } else {
      text.append(buf, std::size_t(n));
    }
  }
  ::close(fd);
  if (ok && countlines(text) > kMaxLines) {
    error = name + ": more than " + std::to_string(kMaxLines) + " lines, too many to be a design the tool wrote";
    ok = false;
  }
  return ok;
}

// The save forms' File Name for a program read from `path` (code page 437,
// as the command line comes in): empty for the language's default file
// (TESTMENU.PAS, as an empty name writes it), else the name without its
// folder and extension, as much as the field holds.
std::string filefield(const std::string& path, const Dialect& d) {
  const std::string base = path.substr(path.rfind('/') + 1);
  if (base == d.defaultfile()) return "";
  std::size_t dot = base.rfind('.');
  std::string stem = dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
  return stem.substr(0, MenuParams::kFileCap);
}

// ":N" at the end of `name`, N a decimal number: the number, else 0.
std::size_t designnumber(const std::string& name, std::string& file) {
  std::size_t colon = name.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == name.size()) return 0;
  std::size_t n = 0;
  for (std::size_t i = colon + 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = std::min<std::size_t>(n * 10 + std::size_t(name[i] - '0'), 1u << 30);
  }
  file = name.substr(0, colon);
  return n == 0 ? std::size_t(-1) : n;  // :0 is a number, but no design has it
}

}  // namespace

void readnamed(const std::string& name, NamedDesign& out) {
  out.file = name;
  struct stat st {};
  std::string file;
  std::size_t n = 0;
  if (::stat(name.c_str(), &st) != 0 && (n = designnumber(name, file)) != 0) out.file = file;
  const std::string shown = shownname(out.file);
  if (!readwhole(out.file, shown, out.text, out.error)) return;
  out.designs = finddesigns(out.text);
  const std::size_t count = out.designs.designs.size();
  if (count == 0) {
    out.error = faultline(out.file, out.designs.fault);
    return;
  }
  if (n == std::size_t(-1) || n > count) {
    out.error = shown + ": there is no design " + name.substr(out.file.size() + 1) + " in it: it holds " +
                (count == 1 ? "one, numbered 1" : std::to_string(count) + ", numbered 1 to " +
                                                      std::to_string(count)) +
                " (quorvane --list " + shown + ")";
    return;
  }
  out.numbered = n != 0;
  out.number = n == 0 ? count : n;
  out.read = readdesignof(out.designs, out.number);
  if (!out.read.ok) out.error = faultline(out.file, out.read.fault);
}

std::string faultline(const std::string& file, const ReadFault& f) {
  return shownname(file) + (f.line > 0 ? ":" + std::to_string(f.line) : "") + ": " + f.what;
}

OpenOutcome openfromargs(const std::vector<std::string>& args) {
  OpenOutcome o;
  if (args.size() < 2 || args[1] != "--open") return o;
  o.asked = true;
  if (args.size() < 3) {
    o.error = "--open needs the name of a file the tool wrote: quorvane --open FILE [SUFFIX]";
    return o;
  }
  NamedDesign named;
  readnamed(args[2], named);
  o.error = named.error;
  if (!o.error.empty()) return o;
  o.design.read = named.read;
  const std::optional<UnitMarker>& unit = named.designs.designs[named.number - 1].unit;
  if (unit) o.design.unitfile = unit->file;
  o.design.numbertail = args[2].size() - named.file.size();
  return o;
}

std::string opensuffix(const StartDesign& d) {
  if (ParamCount() >= 3) return ParamStr(3);
  return d.read.suffixfound ? d.read.suffix : "73";
}

void startwithdesign(const StartDesign& d) {
  sh.openedfile = ParamStr(2);
  wd.winparams = d.read.win;
  sh.langmenu.curntpos = d.read.dialect->menupos;  // Save offers the file's language
  if (d.read.menu) {
    md.menuparams = d.read.menuparams;
    std::string opened = ParamStr(2);
    opened.resize(opened.size() - std::min(opened.size(), d.numbertail));
    md.menuparams.setfilename(filefield(d.unitfile.empty() ? opened : d.unitfile, *d.read.dialect));
  }
  if (checkwin() && d.read.menu) checkmenu();
}
