#include "menudesign/designreader.h"

#include <vector>

#include "menudesign/designfile.h"

const Dialect* frameline(std::string_view line) {
  const std::string_view t = trimblanks(line);
  for (const Dialect* d : dialects()) {
    const std::string_view start = trimblanks(d->framestart), end = trimblanks(d->frameend);
    if (t.size() < start.size() + end.size() || !t.starts_with(start) || !t.ends_with(end))
      continue;
    const std::string_view stars = trimblanks(t.substr(start.size(), t.size() - start.size() - end.size()));
    if (stars.size() >= 10 && stars.find_first_not_of('*') == std::string_view::npos) return d;
  }
  return nullptr;
}

DesignRead readdesign(std::string_view text) {
  // The last design, as --open reads a file named without a number.
  const DesignFile f = finddesigns(text);
  if (f.designs.empty()) {
    DesignRead d;
    d.fault = f.fault;
    return d;
  }
  return readdesignof(f, f.designs.size());
}
