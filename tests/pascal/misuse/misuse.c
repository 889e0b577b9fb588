/* A C program that calls the library the wrong way, one way per run:
     misuse done     every call that waits, after zok_done (each takes the
                     terminal again, as the first call did)
     misuse nulls    null records, key buffers and strings
     misuse threads  two threads making their first calls at once
   Each way ends with "returned" on the screen, a key, zok_done and exit 0. */
#define _POSIX_C_SOURCE 200809L
#include <pthread.h>
#include <stdio.h>
#include <string.h>

#include "capi/zokapi.h"

static void pstr(zok_string s, const char* text) {
  size_t n = strlen(text);
  s[0] = (unsigned char)n;
  memcpy(s + 1, text, n);
}

static void say(int row, const char* text) {
  zok_string s;
  pstr(s, text);
  zok_writeat((int16_t)row, 1, s, 7);
}

static void vmenu(zok_vmenurec* m) {
  memset(m, 0, sizeof *m);
  pstr(m->item[0], "One");
  pstr(m->item[1], "Two");
  pstr(m->liveitem, "11");
  m->itemcount = 2, m->startpos = 1, m->hlattr = 0x70, m->flattr = 0x1E, m->noattr = 0x18, m->bartype = 1;
}

static void hmenu(zok_hmenurec* m) {
  memset(m, 0, sizeof *m);
  pstr(m->item[0], "One");
  pstr(m->item[1], "Two");
  pstr(m->liveitem, "11");
  m->itemcount = 2, m->startpos = 1, m->hlattr = 0x70, m->flattr = 0x1E, m->spacing = 2, m->menurow = 3;
}

/* Every call that waits for a key, each after a zok_done. */
static void afterdone(void) {
  unsigned char ch, scan, line[64];
  zok_vmenurec v;
  zok_hmenurec h;
  say(1, "step readkey");
  zok_done();
  zok_readkey();
  zok_done();
  say(1, "step getkey ");
  zok_done();
  zok_getkey(&ch, &scan);
  say(1, "step readline");
  zok_done();
  zok_readline(line, sizeof line);
  zok_done();
  zok_done();
  vmenu(&v);
  zok_makevmenu(&v);
  zok_done();
  hmenu(&h);
  zok_makehmenu(&h);
  zok_done();
}

static void nulls(void) {
  unsigned char ch = 0;
  say(1, "nulls");
  zok_getkey(NULL, NULL);
  zok_getkey(&ch, NULL);
  zok_getkey(NULL, &ch);
  zok_makevmenu(NULL);
  zok_makehmenu(NULL);
  zok_writeat(2, 1, NULL, 7);
  zok_titlewin(1, 7, NULL);
  zok_writewin(1, 1, NULL);
  zok_centerat(3, 1, 80, NULL, 7);
  zok_centerwin(1, NULL);
  zok_write(NULL, 5);
  zok_readline(NULL, 10);
  zok_init(NULL);
}

static pthread_barrier_t together;

static void* firstcalls(void* arg) {
  int row = *(int*)arg, i;
  char text[32];
  pthread_barrier_wait(&together);
  for (i = 0; i < 50; ++i) {
    snprintf(text, sizeof text, "thread %d call %d", row, i);
    say(row, text);
    if (i % 10 == 0) zok_delay(1);
  }
  return NULL;
}

static void threads(void) {
  pthread_t a, b;
  int ra = 2, rb = 3;
  pthread_barrier_init(&together, NULL, 2);
  pthread_create(&a, NULL, firstcalls, &ra);
  pthread_create(&b, NULL, firstcalls, &rb);
  pthread_join(a, NULL);
  pthread_join(b, NULL);
}

int main(int argc, char** argv) {
  const char* way = argc > 1 ? argv[1] : "";
  zok_init(NULL);
  if (strcmp(way, "done") == 0) afterdone();
  else if (strcmp(way, "nulls") == 0) nulls();
  else if (strcmp(way, "threads") == 0) threads();
  else return 2;
  say(5, "returned");
  zok_readkey();
  zok_done();
  return 0;
}
