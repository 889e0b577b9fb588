// The exported calls: each one the library's own operation, run inside the
// guard of zokhost.h. Records and strings are turned from their Pascal
// layout into the library's and back; nothing is drawn here.
#include <cstddef>
#include <string>

#include "capi/zokapi.h"
#include "capi/zokhost.h"
#include "console/consolestate.h"
#include "console/crt.h"
#include "winlib/hmenu.h"
#include "winlib/screen.h"
#include "winlib/vmenu.h"
#include "winlib/windows.h"
#include "winlib/winlibstate.h"

using zokhost::frompascal;
using zokhost::topascal;

namespace {

// What both menu records hold, from the Pascal layout into the library's
// record and back.
template <typename CRec, typename Rec>
void menuin(const CRec* from, Rec& to) {
  // The C arrays count items from 0 and the library's from 1, so from->item[0] lands in to.item[1]
  // and from->item[14] in to.item[15]. Slot 0 of the library's record is not touched.
  for (int i = 0; i < 15; ++i) to.item[std::size_t(i) + 1] = frompascal(from->item[i]);
  to.liveitem = frompascal(from->liveitem);
  to.itemcount = from->itemcount, to.startpos = from->startpos, to.curntpos = from->curntpos;
  to.hlattr = from->hlattr, to.flattr = from->flattr;
  // Any nonzero byte from the host counts as true. The fields that only one of the two menu
  // records has are copied by the callers.
  to.flon = from->flon != 0;
}

// The way back from menuin, with the same shift of one between the item arrays. topascal writes
// the length byte and that many characters, so bytes of the host's string beyond the new length
// keep their old contents.
template <typename Rec, typename CRec>
void menuout(const Rec& from, CRec* to) {
  for (int i = 0; i < 15; ++i) topascal(from.item[std::size_t(i) + 1], to->item[i]);
  topascal(from.liveitem, to->liveitem);
  to->itemcount = from.itemcount, to->startpos = from.startpos, to->curntpos = from.curntpos;
  to->hlattr = from.hlattr, to->flattr = from.flattr;
  to->flon = from.flon;
}

}  // namespace

extern "C" {

// Only arithmetic: needs no terminal.
int16_t zok_attr(int16_t fore, int16_t back) { return attr(fore, back); }

// The string is converted inside the lambda, so running out of memory there is caught by zokcall
// and ends as runtime error 203 rather than as an exception crossing the C interface.
void zok_writeat(int16_t row, int16_t col, const unsigned char* s, int16_t a) {
  zokcall([&] { writeat(row, col, frompascal(s), a); });
}

void zok_fillbox(int16_t row, int16_t col, int16_t nrows, int16_t ncols, unsigned char ch, int16_t a) {
  zokcall([&] { fillbox(row, col, nrows, ncols, char(ch), a); });
}

void zok_paintbox(int16_t row, int16_t col, int16_t nrows, int16_t ncols, int16_t a) {
  zokcall([&] { paintbox(row, col, nrows, ncols, a); });
}

int16_t zok_adaptertype(void) { return zokcall([] { return adaptertype(); }); }
void zok_cursoroff(void) { zokcall([] { CursorOff(); }); }
void zok_cursoron(void) { zokcall([] { CursorOn(); }); }

// A null record or key buffer: the call does nothing, as a null string is
// taken as empty; no terminal is taken and no key is waited for.
void zok_getkey(unsigned char* ch, unsigned char* scan) {
  if (!ch || !scan) return;
  zokcall([&] {
    // The key is received in locals because getkey fills chars while the host's buffers are
    // unsigned. The host's two bytes change only once getkey has returned.
    char c = 0, s = 0;
    getkey(c, s);
    *ch = static_cast<unsigned char>(c);
    *scan = static_cast<unsigned char>(s);
  });
}

void zok_openwin(int16_t row, int16_t col, int16_t rows, int16_t cols, int16_t textattr, int16_t borderattr,
                 int16_t bordertype, int16_t shadowattr, int16_t shadowtype, int16_t zoom) {
  zokcall([&] { openwin(row, col, rows, cols, textattr, borderattr, bordertype, shadowattr, shadowtype, zoom); });
}

// pull does not take zok_wintop in, so a count the host wrote there has no say in this call; push
// then overwrites it with the library's own.
void zok_closewin(void) { zokcall([] { closewin(); }); }

void zok_drawwin(int16_t row, int16_t col, int16_t rows, int16_t cols, int16_t textattr, int16_t borderattr,
                 int16_t bordertype, int16_t shadowattr, int16_t shadowtype, int16_t zoom) {
  zokcall([&] { drawwin(row, col, rows, cols, textattr, borderattr, bordertype, shadowattr, shadowtype, zoom); });
}

void zok_titlewin(int16_t pos, int16_t a, const unsigned char* title) {
  zokcall([&] { titlewin(pos, a, frompascal(title)); });
}

void zok_writewin(int16_t row, int16_t col, const unsigned char* s) {
  zokcall([&] { writewin(row, col, frompascal(s)); });
}

void zok_centerat(int16_t row, int16_t first, int16_t last, const unsigned char* s, int16_t a) {
  zokcall([&] { centerat(row, first, last, frompascal(s), a); });
}

void zok_centerwin(int16_t row, const unsigned char* s) {
  zokcall([&] { centerwin(row, frompascal(s)); });
}

void zok_makevmenu(zok_vmenurec* m) {
  if (!m) return;
  zokcall([&] {
    // The menu runs on a copy. The host's record keeps its old values until makevmenu returns, and
    // stays unchanged if an exception ends the call.
    vmenurec r;
    menuin(m, r);
    // noattr and bartype exist only in the vertical record, so the shared menuin and menuout
    // cannot carry them; they are copied by hand in both directions.
    r.noattr = m->noattr, r.bartype = m->bartype;
    makevmenu(r);
    menuout(r, m);
    m->noattr = r.noattr, m->bartype = r.bartype;
  });
}

void zok_makehmenu(zok_hmenurec* m) {
  if (!m) return;
  zokcall([&] {
    hmenurec r;
    menuin(m, r);
    // The two fields peculiar to the horizontal record, again copied by hand on the way in and
    // out.
    r.spacing = m->spacing, r.menurow = m->menurow;
    makehmenu(r);
    menuout(r, m);
    m->spacing = r.spacing, m->menurow = r.menurow;
  });
}

void zok_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { zokcall([&] { Window(x1, y1, x2, y2); }); }
void zok_clrscr(void) { zokcall([] { ClrScr(); }); }
void zok_clreol(void) { zokcall([] { ClrEol(); }); }
void zok_delline(void) { zokcall([] { DelLine(); }); }
void zok_insline(void) { zokcall([] { InsLine(); }); }
void zok_gotoxy(int16_t x, int16_t y) { zokcall([&] { GotoXY(x, y); }); }
// zokcall returns whatever type the lambda returns, so the cast here settles the exported width.
int16_t zok_wherex(void) { return zokcall([] { return int16_t(WhereX()); }); }
int16_t zok_wherey(void) { return zokcall([] { return int16_t(WhereY()); }); }

// pull has already put zok_textattr into con.TextAttr when this runs, so the colour is applied to
// whatever attribute the host last wrote.
void zok_textcolor(uint8_t colour) { zokcall([&] { TextColor(colour); }); }
void zok_textbackground(uint8_t colour) { zokcall([&] { TextBackground(colour); }); }
void zok_highvideo(void) { zokcall([] { HighVideo(); }); }
void zok_lowvideo(void) { zokcall([] { LowVideo(); }); }
void zok_normvideo(void) { zokcall([] { NormVideo(); }); }

void zok_write(const unsigned char* text, int32_t len) {
  zokcall([&] {
    // The text comes with a count, not a length byte, so it may exceed 255 characters and contain
    // zeros. The length is tested before the cast because a negative one would become a huge
    // size_t.
    if (text && len > 0) Write(std::string(reinterpret_cast<const char*>(text), std::size_t(len)));
  });
}

// A line longer than the caller's buffer is handed out over several
// calls, so the line end always arrives and the next read takes a new line.
int32_t zok_readline(unsigned char* buf, int32_t size) {
  // What is left of the last line, kept between calls and shared by all callers. It is used only
  // inside zokcall, whose lock protects it.
  static std::string pending;
  return zokcall([&]() -> int32_t {
    // Leaves pending as it is, so a call without room loses no input.
    if (!buf || size <= 0) return 0;
    // Even an empty line yields the two bytes CR LF, so an empty pending can only mean that the
    // last line was handed out whole.
    if (pending.empty()) pending = ReadLine(255) + "\r\n";
    // With HELLO typed and a size of 4, pending holds 7 bytes: this call returns 4 (HELL), the
    // next returns 3 (O, CR, LF), and the one after reads a new line.
    int32_t n = int32_t(pending.size()) < size ? int32_t(pending.size()) : size;
    for (int32_t i = 0; i < n; ++i) buf[i] = static_cast<unsigned char>(pending[std::size_t(i)]);
    pending.erase(0, std::size_t(n));
    return n;
  });
}

uint8_t zok_keypressed(void) { return zokcall([] { return uint8_t(KeyPressed()); }); }
unsigned char zok_readkey(void) { return zokcall([] { return static_cast<unsigned char>(ReadKey()); }); }
void zok_delay(uint16_t ms) { zokcall([&] { Delay(ms); }); }
void zok_sound(uint16_t hz) { zokcall([&] { Sound(hz); }); }
void zok_nosound(void) { zokcall([] { NoSound(); }); }

// Runs outside zokcall, so a host can check its records before the terminal is taken. The position
// in the table is the contract: an entry added in the middle would shift the meaning of every
// later index. For example, 0 gives the 20 bytes of zok_winrec (ten 16-bit fields) and 1 gives 2,
// the offset of rows.
int32_t zok_layout(int32_t which) {
  static const int32_t table[] = {
      int32_t(sizeof(zok_winrec)),
      int32_t(offsetof(zok_winrec, rows)),
      int32_t(offsetof(zok_winrec, col)),
      int32_t(offsetof(zok_winrec, textattr)),
      int32_t(offsetof(zok_winrec, shadowtype)),
      int32_t(offsetof(zok_winrec, cury)),
      int32_t(sizeof(zok_vmenurec)),
      int32_t(offsetof(zok_vmenurec, liveitem)),
      int32_t(offsetof(zok_vmenurec, itemcount)),
      int32_t(offsetof(zok_vmenurec, startpos)),
      int32_t(offsetof(zok_vmenurec, curntpos)),
      int32_t(offsetof(zok_vmenurec, hlattr)),
      int32_t(offsetof(zok_vmenurec, flattr)),
      int32_t(offsetof(zok_vmenurec, noattr)),
      int32_t(offsetof(zok_vmenurec, bartype)),
      int32_t(offsetof(zok_vmenurec, flon)),
      int32_t(sizeof(zok_hmenurec)),
      int32_t(offsetof(zok_hmenurec, liveitem)),
      int32_t(offsetof(zok_hmenurec, itemcount)),
      int32_t(offsetof(zok_hmenurec, startpos)),
      int32_t(offsetof(zok_hmenurec, curntpos)),
      int32_t(offsetof(zok_hmenurec, hlattr)),
      int32_t(offsetof(zok_hmenurec, flattr)),
      int32_t(offsetof(zok_hmenurec, spacing)),
      int32_t(offsetof(zok_hmenurec, menurow)),
      int32_t(offsetof(zok_hmenurec, flon)),
  };
  // The cast keeps the comparison signed. The table has 26 entries, so 25 is the last valid index
  // and 26 returns -1.
  if (which < 0 || which >= int32_t(sizeof table / sizeof table[0])) return -1;
  return table[which];
}

}  // extern "C"
