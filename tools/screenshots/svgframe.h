// A recorded frame of the emulated screen as an SVG picture: the PC's
// sixteen colours, code page 437 glyphs, frames drawn as joined lines.
#pragma once
#include <string>

#include "base/backend.h"

// The picture of `f`, 720 x 400 pixels (a 9 x 16 cell, as a VGA shows
// text), with `title` as its accessible name.
std::string framesvg(const Frame& f, const std::string& title);
