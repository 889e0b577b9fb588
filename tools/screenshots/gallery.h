// Pictures of what the library itself draws, for its manual: every border,
// shadow, title position and bar type, and the monochrome look, each drawn
// by the library's own calls on a fresh headless machine.
#pragma once
#include <vector>

#include "base/backend.h"

struct GalleryShot {
  const char* file;
  const char* title;
  Frame (*draw)();
  const char* shows;  // text the picture must hold, checked by checkshots.sh
};

const std::vector<GalleryShot>& galleryshots();
