/* The library's C interface, for programs in other languages: the Pascal
   unit in pascal/ binds to exactly these names. Records and strings have
   the Pascal layout: a string is a length byte and up to 255 characters
   (code page 437), integers are 16 bits, a boolean is one byte. Every call
   starts the library on the terminal first if it has not started yet. */
#ifndef QUORVANE_ZOKAPI_H
#define QUORVANE_ZOKAPI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZOK_API __attribute__((visibility("default")))

typedef unsigned char zok_string[256]; /* length byte first */

typedef struct {
  int16_t row, rows, col, cols;
  int16_t textattr, borderattr, bordertype, shadowtype;
  int16_t curx, cury;
} zok_winrec;

typedef struct {
  zok_string item[15];
  zok_string liveitem;
  int16_t itemcount, startpos, curntpos;
  int16_t hlattr, flattr, noattr;
  int16_t bartype;
  uint8_t flon;
} zok_vmenurec;

typedef struct {
  zok_string item[15];
  zok_string liveitem;
  int16_t itemcount, startpos, curntpos;
  int16_t hlattr, flattr;
  int16_t spacing, menurow;
  uint8_t flon;
} zok_hmenurec;

/* The library's variables and the console's text attribute. A caller may
   read and write them between calls; each call takes them in first and
   gives them back when it returns. */
ZOK_API extern uint8_t zok_wintop;
ZOK_API extern zok_winrec zok_winstack[31];
ZOK_API extern int16_t zok_zoomdelay;
ZOK_API extern unsigned char zok_keych, zok_keyscan;
ZOK_API extern uint8_t zok_hmenuon, zok_vmenuon;
ZOK_API extern int16_t zok_hmenustep;
ZOK_API extern uint8_t zok_textattr;
ZOK_API extern uint16_t zok_lastmode;

/* Start-up and tear-down. `halt` ends the host program with a status (its
   own exit procedures run); null means exit(). The terminal is taken at
   the first call that draws, reads a key or waits; when that fails (no
   terminal) the reason goes to standard error and the program halts with
   1. zok_done puts the terminal back as it was; it is safe to call more
   than once, or without a start. */
ZOK_API void zok_init(void (*halt)(int32_t code));
ZOK_API void zok_done(void);

/* Direct screen output. */
ZOK_API int16_t zok_attr(int16_t fore, int16_t back);
ZOK_API void zok_writeat(int16_t row, int16_t col, const unsigned char* s, int16_t attr);
ZOK_API void zok_fillbox(int16_t row, int16_t col, int16_t nrows, int16_t ncols, unsigned char ch, int16_t attr);
ZOK_API void zok_paintbox(int16_t row, int16_t col, int16_t nrows, int16_t ncols, int16_t attr);
ZOK_API int16_t zok_adaptertype(void);
ZOK_API void zok_cursoroff(void);
ZOK_API void zok_cursoron(void);
ZOK_API void zok_getkey(unsigned char* ch, unsigned char* scan);

/* Window stack, frames and window text. */
ZOK_API void zok_openwin(int16_t row, int16_t col, int16_t rows, int16_t cols, int16_t textattr,
                         int16_t borderattr, int16_t bordertype, int16_t shadowattr, int16_t shadowtype,
                         int16_t zoom);
ZOK_API void zok_closewin(void);
ZOK_API void zok_drawwin(int16_t row, int16_t col, int16_t rows, int16_t cols, int16_t textattr,
                         int16_t borderattr, int16_t bordertype, int16_t shadowattr, int16_t shadowtype,
                         int16_t zoom);
ZOK_API void zok_titlewin(int16_t pos, int16_t attr, const unsigned char* title);
ZOK_API void zok_writewin(int16_t row, int16_t col, const unsigned char* s);
ZOK_API void zok_centerat(int16_t row, int16_t first, int16_t last, const unsigned char* s, int16_t attr);
ZOK_API void zok_centerwin(int16_t row, const unsigned char* s);

/* Menus: the record is read, the menu runs, the record is written back. */
ZOK_API void zok_makevmenu(zok_vmenurec* m);
ZOK_API void zok_makehmenu(zok_hmenurec* m);

/* The console: text window, output, keyboard, time and speaker. */
ZOK_API void zok_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
ZOK_API void zok_clrscr(void);
ZOK_API void zok_clreol(void);
ZOK_API void zok_delline(void);
ZOK_API void zok_insline(void);
ZOK_API void zok_gotoxy(int16_t x, int16_t y);
ZOK_API int16_t zok_wherex(void);
ZOK_API int16_t zok_wherey(void);
ZOK_API void zok_textcolor(uint8_t colour);
ZOK_API void zok_textbackground(uint8_t colour);
ZOK_API void zok_highvideo(void);
ZOK_API void zok_lowvideo(void);
ZOK_API void zok_normvideo(void);
ZOK_API void zok_write(const unsigned char* text, int32_t len);
/* One line typed with echo (Backspace edits, Enter ends), up to 255
   characters, and the line end (CR LF): up to `size` bytes into `buf`;
   returns the count. What does not fit comes with the next calls, before
   a new line is read. */
ZOK_API int32_t zok_readline(unsigned char* buf, int32_t size);
ZOK_API uint8_t zok_keypressed(void);
ZOK_API unsigned char zok_readkey(void);
ZOK_API void zok_delay(uint16_t ms);
ZOK_API void zok_sound(uint16_t hz);
ZOK_API void zok_nosound(void);

/* Sizes and field offsets of the records, for a host to check its own
   layout against: which 0..n, returns -1 past the end. */
ZOK_API int32_t zok_layout(int32_t which);

#ifdef __cplusplus
}
#endif

#endif
