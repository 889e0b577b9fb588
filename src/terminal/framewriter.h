// The frame writer: turns the wanted 80 x 25 frame into the bytes that
// bring the terminal from what it shows to that frame. It keeps a copy of
// the terminal's cells, its pen (colours and attributes), the line-drawing
// state and the cursor across frames; a frame sends one SGR per change of
// look with only the parameters that changed, the cheapest cursor motion
// terminfo offers, and an erase to the end of the line where that is
// shorter and leaves the right colours. Pure: bytes out, no I/O.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/backend.h"
#include "base/screensize.h"
#include "terminal/colourtable.h"
#include "terminal/motions.h"
#include "terminal/termcaps.h"

class FrameWriter {
 public:
  // `utf8ok[b]`: byte b goes out as its UTF-8 glyph (else the line-drawing
  // set or an ASCII stand-in).
  FrameWriter(const TermCaps& caps, Depth depth, const std::array<bool, 256>& utf8ok);

  // The terminal's size; the screen is centred when it is larger. All is
  // drawn again after it.
  void resize(int rows, int cols);
  // What the terminal shows is unknown (another program wrote, a write was
  // cut short): the next frame starts from a cleared screen.
  void forget();

  // Append the bytes that bring the terminal to `f`.
  void frame(const Frame& f, std::string& out);
  // A plain text notice centred on a cleared screen, cursor hidden.
  void notice(const std::vector<std::string>& lines, std::string& out);
  // Normal attributes, the cursor shown in its usual shape: the terminal
  // as the user had it. Forgets everything.
  void leave(std::string& out);
  // A cleared screen in the terminal's own colours, cursor at home.
  void clearscreen(std::string& out);

 private:
  static constexpr std::uint32_t kCleared = 0x10000;  // blank, default colours
  bool same(int i, std::uint32_t want) const;
  void resetpen(std::string& out);
  // Move the cursor there the shortest way; `f`, when given, lets cells
  // already shown be written again as a move.
  void moveto(int row, int col, const Frame* f, std::string& out);
  // Into again_: the cells from the cursor to (row, col) written again, if
  // they show in the current pen; stops once it is `limit` bytes long.
  bool rewrite(const Frame& f, int row, int col, std::size_t limit);
  void putcell(int r, int c, byte ch, byte at, std::string& out);
  void putbottomright(int r, int c, const Frame& f, std::string& out);
  // Where a run of blanks from (r, c) that an erase to the end of the row
  // should draw ends, or -1 when writing them is as short.
  int erasable(const Frame& f, int r, int c) const;
  // Erase row r from column c to the end, in the background of (r, c);
  // the cells up to `k` are as `f` wants them after it.
  void eraserun(const Frame& f, int r, int c, int k, std::string& out);
  // Row r's changed cells from column `from` on, erasing where that is
  // shorter (not before column `noerase`); `depth` counts the trials of
  // eraseorwrite() this row is inside.
  void writerow(const Frame& f, int r, int from, int noerase, int depth, std::string& out);
  // At (r, c) a run of blanks up to k that an erase could draw, with cells
  // after it: the shorter of erasing and writing the blanks.
  void eraseorwrite(const Frame& f, int r, int c, int k, int depth, std::string& out);
  // What writing a row changes, kept to try it another way.
  struct RowState {
    Rendition rendition;
    bool penknown, acson;
    int crow, ccol;
    std::array<std::uint32_t, kCols> cells;
  };
  RowState rowstate(int r) const;
  void setrowstate(int r, const RowState& s);
  static constexpr int kTrials = 3;  // nested trials in a row at most
  void showcursor(const Frame& f, std::string& out);
  // The cursor to the terminal's bottom-right cell, where a cursor that
  // cannot be hidden shows least.
  void park(const Frame* f, std::string& out);

  TermCaps caps_;
  ColourTable colours_;
  Motions motions_;
  std::string again_;  // rewrite()'s bytes
  std::string back_;   // steps back one by one
  std::array<std::string, 2 * kTrials + 1> trials_;  // eraseorwrite()'s two ways per depth, a pen change
  std::array<std::string, 256> glyph_;
  std::array<bool, 256> acs_{};    // the glyph is in the line-drawing set
  std::array<bool, 256> blank_{};  // the glyph is a space
  std::string acsmap_[128];        // acsc: letter -> the terminal's character

  int rows_ = kRows, cols_ = kCols, offrow_ = 0, offcol_ = 0;
  bool valid_ = false;  // drawn_ is what the terminal shows
  std::array<std::uint32_t, kCells> drawn_{};
  bool penknown_ = false;
  Rendition rendition_;
  bool acson_ = false;
  int crow_ = -1, ccol_ = -1;  // terminal cursor, -1 unknown
  int shown_ = -1;             // cursor: 0 hidden, 1 normal, 2 very visible, -1 unknown
  int stylesent_ = -1;
  bool styled_ = false;  // the shape was changed: reset it on leaving
};
