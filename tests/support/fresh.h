// A fresh machine on the headless backend, every layer's state reset.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/backend.h"
#include "support/headless/headless.h"

struct Fresh {
  HeadlessBackend hb;
  explicit Fresh(bool mono = false, std::vector<std::string> args = {"quorvane"});
  // Type a script of keys (see HeadlessBackend::type).
  Fresh& keys(const std::string& script) { hb.type(script); return *this; }
};

// Reset every layer and start the console and the library on `hb`.
void freshmachine(HeadlessBackend& hb, const std::vector<std::string>& args = {"quorvane"});

// The screen as the program has drawn it now (not only as last presented).
Frame screen();
// Row `row` (1-based) of a frame as text, code page 437 bytes.
std::string rowtext(const Frame& f, int row, int col = 1, int len = 80);
// All 25 rows, with glyphs as UTF-8, for failure messages.
std::string dump(const Frame& f);
// The attribute of every cell of a span, or -1 when they differ.
int spanattr(const Frame& f, int row, int col, int len);


// Run `step`; false when it stopped waiting for a key the script lacks.
bool runs(const std::function<void()>& step);
