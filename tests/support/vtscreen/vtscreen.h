// A small terminal model: enough of xterm's controls (cursor moves, erase,
// insert/delete, scroll regions, SGR, the line-drawing set, the alternate
// screen) to follow what a full-screen program draws. The frame writer's
// tests read its bytes back as cells through it, the tmux tests read the
// pane's capture with it, and the benchmark counts the cells a key changed.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct VtPen {
  int fg = -1, bg = -1;  // -1 default, 0..255 indexed, 0x1000000|rgb direct
  unsigned flags = 0;    // 1 bold, 2 dim, 4 italic, 8 underline, 16 blink, 32 reverse, 64 invisible
  bool operator==(const VtPen&) const = default;
};

struct VtCell {
  char32_t ch = U' ';
  VtPen pen;
  bool operator==(const VtCell&) const = default;
};

class VtScreen {
 public:
  VtScreen(int rows, int cols);
  void feed(std::string_view bytes);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  const VtCell& at(int r, int c) const { return cells_[std::size_t(r * cols_ + c)]; }
  const std::vector<VtCell>& cells() const { return cells_; }
  bool appcursor() const { return appcursor_; }  // DECCKM: arrows send SS3
  bool cursorshown() const { return cursorshown_; }  // DECTCEM
  bool blank() const;                            // nothing drawn yet
  std::string text() const;                      // rows as UTF-8, joined by newlines
  int row() const { return row_; }
  int col() const { return col_; }
  const VtPen& pen() const { return rendition_; }

 private:
  void put(char32_t c);
  void csi(char final);
  void sgr();
  void linefeed();
  void scrollup(int top, int bottom, int n);
  void scrolldown(int top, int bottom, int n);
  void erase(int r, int c0, int c1);  // cells [c0, c1) of row r
  int param(std::size_t i, int dflt) const;

  int rows_, cols_;
  std::vector<VtCell> cells_, saved_;
  int row_ = 0, col_ = 0, srow_ = 0, scol_ = 0;
  bool wrapnext_ = false, autowrap_ = true, appcursor_ = false, alt_ = false, cursorshown_ = true;
  int top_ = 0, bottom_;
  VtPen rendition_;
  bool g0graphics_ = false, g1graphics_ = false, shifted_ = false;
  // Parser state.
  enum class St { Ground, Esc, EscInter, Csi, Osc, OscEsc, Dcs } st_ = St::Ground;
  std::string seq_;
  std::vector<int> params_;
  bool private_ = false;
  char inter_ = 0;
  char32_t utf_ = 0;
  int utfleft_ = 0;
  char32_t last_ = U' ';
};
