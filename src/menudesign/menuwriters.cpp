// The menu program writers, one entry for each output language.
#include "menudesign/menuprogs.h"

namespace {

// Ties each dialect to its line generator and its save form, so callers get both through one
// lookup.
const MenuWriter kWriters[] = {
    {&kBasicDialect, basmenulines, writebasmenu},
    {&kPascalDialect, pasmenulines, writepasmenu},
};

}  // namespace

const MenuWriter* menuwriter(const Dialect& d) {
  for (const MenuWriter& w : kWriters)
    if (w.dialect == &d) return &w;
  return nullptr;
}

std::vector<std::string> menuprogram(const Dialect& d, const MenuParams& m, const WinParams& w,
                                     const std::string& suffix) {
  const MenuWriter* writer = menuwriter(d);
  return writer ? writer->lines(m, w, suffix) : std::vector<std::string>{};
}
