#include "terminal/smallnotice.h"

#include <cstdio>

namespace {

// Words of `text` filled into lines of at most `width`; a word longer than
// a line is cut. (No string streams: they would bring the C++ locale
// machinery into the program for one notice.)
void wrap(const std::string& text, int width, std::vector<std::string>& out) {
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    i = end;
    while (int(word.size()) > width) {
      if (!line.empty()) out.push_back(line), line.clear();
      out.push_back(word.substr(0, std::size_t(width)));
      word.erase(0, std::size_t(width));
    }
    if (word.empty()) continue;
    if (line.empty()) line = word;
    else if (int(line.size() + 1 + word.size()) <= width) line += " " + word;
    else out.push_back(line), line = word;
  }
  if (!line.empty()) out.push_back(line);
}

}  // namespace

std::vector<std::string> smallnotice(int cols, int rows, const std::string& subject) {
  char size[64];
  std::snprintf(size, sizeof size, "This one is %d x %d.", cols, rows);
  // Its own lines where they fit, filled to the width where they do not.
  const std::string parts[] = {subject + " needs a terminal of at least", "80 columns x 25 lines.", size,
                               "Please make it larger.", "Press Esc to quit."};
  std::vector<std::string> lines;
  int width = cols > 0 ? cols : 1;
  for (const std::string& p : parts) wrap(p, width, lines);
  return lines;
}
