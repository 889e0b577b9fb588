// Pictures of the program's own screens for the README and the guide: each shot runs the
// whole program on the headless backend with a key script, takes the frame
// presented where the script runs out, and writes it as an SVG file. Then
// the library's gallery (gallery.h), for its manual.
//
//   quorvane_screenshots DIR     writes DIR/<shot>.svg; status 1 when a
//                                shot cannot be rendered
#include <cstdio>
#include <fstream>
#include <string>

#include "gallery.h"
#include "support/full/freshall.h"
#include "svgframe.h"

namespace {

// Past the splash, Windows, Edit Window Parameters, then the example window:
// background 1; row 5, column 10, 10 rows, 40 columns; text 14 on 1; frame
// 15 on 1, double line; shadow 8 on 0 to the right; zoom; title 2 "Main" in
// 15 on 4, title 5 "Esc" in 14 on 1.
const char* const kWindowForm =
    "Space Enter Enter "
    "'1' Enter '5' Enter '10' Enter '10' Enter '40' Enter '14' Enter '1' Enter '15' Enter "
    "'1' Enter '2' Enter '8' Enter Enter '2' Enter '1' Enter "
    "Enter Enter Enter 'Main' Enter '15' Enter '4' Enter "
    "Enter Enter Enter Enter Enter Enter 'Esc' Enter '14' Enter '1' ";
// A menu of three items, the middle one inactive, in that window.
const char* const kMenuForm =
    "Right Enter 'Open' Enter 'Save' Enter 'Quit' Enter "
    "Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter "
    "'3' Enter '1' Enter Enter '101' Enter '1' Enter '1' Enter "
    "'0' Enter '7' Enter '14' Enter '1' Enter '8' Enter '1' ";

// Then Save Menu Parameters, Pascal, and the three names of the guide.
const char* const kSaveNames = "'mainmenu' Enter 'runmenu' Enter 'menu1'";

struct Shot {
  const char* file;
  const char* title;
  std::string keys;
  const char* shows;  // text the screen must hold, so a script gone wrong fails
  bool mono = false;  // a terminal without colours: the monochrome adapter
};

const Shot kShots[] = {
    {"main-pulldown.svg", "Quorvane: the main screen with the Windows pull-down open",
     std::string(kWindowForm) + "Esc", "Save Window Parameters"},
    {"window-form.svg", "Quorvane: Edit Window Parameters, filled in", kWindowForm, "Main"},
    {"window-preview.svg", "Quorvane: View Current Window, the window described in the form",
     std::string(kWindowForm) + "Esc Up Enter", "This is text."},
    {"menu-preview.svg", "Quorvane: View Current Menu, the menu tried in its window",
     std::string(kWindowForm) + "Esc " + kMenuForm + "Esc Up Enter Down", "Quit"},
    {"menu-form.svg", "Quorvane: Edit Menu Parameters, filled in",
     std::string(kWindowForm) + "Esc " + kMenuForm, "Live Item: 101"},
    {"save-form.svg", "Quorvane: the Pascal save form, the names typed",
     std::string(kWindowForm) + "Esc " + kMenuForm + "Esc Down Enter 'p' " + kSaveNames,
     "Procedure Name: mainmenu"},
    {"warning.svg", "Quorvane: the warning after an empty window form is left with Esc",
     "Space Enter Enter Esc", "Cols must be 3 or greater!"},
    {"main-mono.svg", "Quorvane on a terminal without colours: the Windows pull-down at first use",
     "Space Enter", "Edit Window Parameters", true},
};

bool holds(const Frame& f, const std::string& text) {
  for (int r = 1; r <= 25; ++r) {
    std::string row;
    for (int c = 1; c <= 80; ++c) row += char(f.ch(r, c));
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

// Run the program on a fresh machine until the script runs out; the frame
// it presented there.
bool take(const Shot& s, Frame& out, std::string& why) {
  HeadlessBackend hb(s.mono);
  freshall(hb);
  try {
    hb.type(s.keys);
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
  RunResult r = runwhole();
  if (r.ended) {
    why = "the program ended (status " + std::to_string(r.code) + ") before the script ran out";
    return false;
  }
  if (hb.frames.empty()) {
    why = "no frame was presented";
    return false;
  }
  out = hb.frames.back().frame;
  if (!holds(out, s.shows)) {
    why = std::string("the screen does not show \"") + s.shows + "\"";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: quorvane_screenshots DIR\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  int failed = 0;
  for (const Shot& s : kShots) {
    Frame f;
    std::string why;
    if (!take(s, f, why)) {
      std::fprintf(stderr, "quorvane_screenshots: %s: %s\n", s.file, why.c_str());
      ++failed;
      continue;
    }
    const std::string path = dir + "/" + s.file;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << framesvg(f, s.title);
    out.close();
    if (!out) {
      std::fprintf(stderr, "quorvane_screenshots: cannot write %s\n", path.c_str());
      ++failed;
    }
  }
  for (const GalleryShot& g : galleryshots()) {
    const std::string path = dir + "/" + g.file;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << framesvg(g.draw(), g.title);
    out.close();
    if (!out) {
      std::fprintf(stderr, "quorvane_screenshots: cannot write %s\n", path.c_str());
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
