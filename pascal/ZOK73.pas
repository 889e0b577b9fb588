{ ZOK73: the text-window library for Pascal programs, the one the
  Quorvane tool draws its own screens with. This unit is only the
  binding: every operation is the library's own, in libzok, reached
  through its C interface. The public part is the contract of the
  generated code: operation names, argument orders, 16-bit integers, the
  records winrec, vmenurec and hmenurec, and the library's variables.

  The unit also takes over the console operations a program uses between
  the library's calls (ClrScr, GotoXY, Window, TextColor, ReadKey, Delay
  and the rest, and Write, WriteLn and ReadLn on Output and Input), so
  that all of a program's output lands on the library's screen, where
  windows save and restore it. List it after crt: `uses crt, ZOK73;`. }
unit ZOK73;

{$mode tp}  { integer is 16 bits wide, string is the 255-character string }
{$modeswitch cvar}  { variables that live in the library }

interface

type
  winrec = record
    row, rows, col, cols: integer;
    textattr, borderattr: integer;
    bordertype, shadowtype: integer;
    curx, cury: integer;
  end;

  vmenurec = record
    item: array[1..15] of string;
    liveitem: string;
    itemcount, startpos, curntpos: integer;
    hlattr, flattr, noattr: integer;
    bartype: integer;
    flon: boolean;
  end;

  hmenurec = record
    item: array[1..15] of string;
    liveitem: string;
    itemcount, startpos, curntpos: integer;
    hlattr, flattr: integer;
    spacing, menurow: integer;
    flon: boolean;
  end;

{ The library's variables, shared with it: read and set them between calls. }
var
  wintop: byte; external name 'zok_wintop';
  winstack: array[0..30] of winrec; external name 'zok_winstack';
  zoomdelay: integer; external name 'zok_zoomdelay';
  keych: char; external name 'zok_keych';
  keyscan: char; external name 'zok_keyscan';
  hmenuon: boolean; external name 'zok_hmenuon';
  vmenuon: boolean; external name 'zok_vmenuon';
  hmenustep: integer; external name 'zok_hmenustep';
  TextAttr: byte; external name 'zok_textattr';
  LastMode: word; external name 'zok_lastmode';

{ Direct screen output }
function attr(fore, back: integer): integer;
procedure writeat(row, col: integer; s: string; attr: integer);
procedure fillbox(row, col, nrows, ncols: integer; ch: char; attr: integer);
procedure paintbox(row, col, nrows, ncols: integer; attr: integer);
function adaptertype: integer;
procedure CursorOff;
procedure CursorOn;
procedure getkey(var ch, scan: char);

{ Window stack, frames and window text }
procedure openwin(row, col, rows, cols, textattr, borderattr, bordertype,
                  shadowattr, shadowtype, zoom: integer);
procedure closewin;
procedure drawwin(row, col, rows, cols, textattr, borderattr, bordertype,
                  shadowattr, shadowtype, zoom: integer);
procedure titlewin(pos, attr: integer; title: string);
procedure writewin(row, col: integer; s: string);
procedure centerat(row, first, last: integer; s: string; attr: integer);
procedure centerwin(row: integer; s: string);

{ Menus }
procedure makevmenu(var m: vmenurec);
procedure makehmenu(var m: hmenurec);

{ The console, on the library's screen }
procedure Window(x1, y1, x2, y2: byte);
procedure ClrScr;
procedure ClrEol;
procedure DelLine;
procedure InsLine;
procedure GotoXY(x, y: byte);
function WhereX: byte;
function WhereY: byte;
procedure TextColor(color: byte);
procedure TextBackground(color: byte);
procedure HighVideo;
procedure LowVideo;
procedure NormVideo;
function KeyPressed: boolean;
function ReadKey: char;
procedure Delay(ms: word);
procedure Sound(hz: word);
procedure NoSound;

implementation

uses crt;  { initialised first, whatever order a program lists the units in }

{$linklib zok}

{ Tells the library that crt starts after it is loaded, so that it keeps
  crt off the terminal until this unit starts (zok_init). }
var
  crtfollows: byte; public name 'zok_crtfollows';

function zok_attr(fore, back: integer): integer; cdecl; external name 'zok_attr';
procedure zok_writeat(row, col: integer; s: pointer; attr: integer); cdecl; external name 'zok_writeat';
procedure zok_fillbox(row, col, nrows, ncols: integer; ch: char; attr: integer); cdecl; external name 'zok_fillbox';
procedure zok_paintbox(row, col, nrows, ncols: integer; attr: integer); cdecl; external name 'zok_paintbox';
function zok_adaptertype: integer; cdecl; external name 'zok_adaptertype';
procedure zok_cursoroff; cdecl; external name 'zok_cursoroff';
procedure zok_cursoron; cdecl; external name 'zok_cursoron';
procedure zok_getkey(var ch, scan: char); cdecl; external name 'zok_getkey';
procedure zok_openwin(row, col, rows, cols, textattr, borderattr, bordertype,
                      shadowattr, shadowtype, zoom: integer); cdecl; external name 'zok_openwin';
procedure zok_closewin; cdecl; external name 'zok_closewin';
procedure zok_drawwin(row, col, rows, cols, textattr, borderattr, bordertype,
                      shadowattr, shadowtype, zoom: integer); cdecl; external name 'zok_drawwin';
procedure zok_titlewin(pos, attr: integer; title: pointer); cdecl; external name 'zok_titlewin';
procedure zok_writewin(row, col: integer; s: pointer); cdecl; external name 'zok_writewin';
procedure zok_centerat(row, first, last: integer; s: pointer; attr: integer); cdecl; external name 'zok_centerat';
procedure zok_centerwin(row: integer; s: pointer); cdecl; external name 'zok_centerwin';
procedure zok_makevmenu(var m: vmenurec); cdecl; external name 'zok_makevmenu';
procedure zok_makehmenu(var m: hmenurec); cdecl; external name 'zok_makehmenu';
procedure zok_window(x1, y1, x2, y2: integer); cdecl; external name 'zok_window';
procedure zok_clrscr; cdecl; external name 'zok_clrscr';
procedure zok_clreol; cdecl; external name 'zok_clreol';
procedure zok_delline; cdecl; external name 'zok_delline';
procedure zok_insline; cdecl; external name 'zok_insline';
procedure zok_gotoxy(x, y: integer); cdecl; external name 'zok_gotoxy';
function zok_wherex: integer; cdecl; external name 'zok_wherex';
function zok_wherey: integer; cdecl; external name 'zok_wherey';
procedure zok_textcolor(color: byte); cdecl; external name 'zok_textcolor';
procedure zok_textbackground(color: byte); cdecl; external name 'zok_textbackground';
procedure zok_highvideo; cdecl; external name 'zok_highvideo';
procedure zok_lowvideo; cdecl; external name 'zok_lowvideo';
procedure zok_normvideo; cdecl; external name 'zok_normvideo';
function zok_keypressed: boolean; cdecl; external name 'zok_keypressed';
function zok_readkey: char; cdecl; external name 'zok_readkey';
procedure zok_delay(ms: word); cdecl; external name 'zok_delay';
procedure zok_sound(hz: word); cdecl; external name 'zok_sound';
procedure zok_nosound; cdecl; external name 'zok_nosound';
procedure zok_write(text: pointer; len: longint); cdecl; external name 'zok_write';
function zok_readline(buf: pointer; size: longint): longint; cdecl; external name 'zok_readline';
procedure zok_init(halt: pointer); cdecl; external name 'zok_init';
procedure zok_done; cdecl; external name 'zok_done';

function attr(fore, back: integer): integer;
begin attr := zok_attr(fore, back) end;

procedure writeat(row, col: integer; s: string; attr: integer);
begin zok_writeat(row, col, @s, attr) end;

procedure fillbox(row, col, nrows, ncols: integer; ch: char; attr: integer);
begin zok_fillbox(row, col, nrows, ncols, ch, attr) end;

procedure paintbox(row, col, nrows, ncols: integer; attr: integer);
begin zok_paintbox(row, col, nrows, ncols, attr) end;

function adaptertype: integer;
begin adaptertype := zok_adaptertype end;

procedure CursorOff;
begin zok_cursoroff end;

procedure CursorOn;
begin zok_cursoron end;

procedure getkey(var ch, scan: char);
begin zok_getkey(ch, scan) end;

procedure openwin(row, col, rows, cols, textattr, borderattr, bordertype,
                  shadowattr, shadowtype, zoom: integer);
begin
  zok_openwin(row, col, rows, cols, textattr, borderattr, bordertype,
              shadowattr, shadowtype, zoom)
end;

procedure closewin;
begin zok_closewin end;

procedure drawwin(row, col, rows, cols, textattr, borderattr, bordertype,
                  shadowattr, shadowtype, zoom: integer);
begin
  zok_drawwin(row, col, rows, cols, textattr, borderattr, bordertype,
              shadowattr, shadowtype, zoom)
end;

procedure titlewin(pos, attr: integer; title: string);
begin zok_titlewin(pos, attr, @title) end;

procedure writewin(row, col: integer; s: string);
begin zok_writewin(row, col, @s) end;

procedure centerat(row, first, last: integer; s: string; attr: integer);
begin zok_centerat(row, first, last, @s, attr) end;

procedure centerwin(row: integer; s: string);
begin zok_centerwin(row, @s) end;

procedure makevmenu(var m: vmenurec);
begin zok_makevmenu(m) end;

procedure makehmenu(var m: hmenurec);
begin zok_makehmenu(m) end;

procedure Window(x1, y1, x2, y2: byte);
begin zok_window(x1, y1, x2, y2) end;

procedure ClrScr;
begin zok_clrscr end;

procedure ClrEol;
begin zok_clreol end;

procedure DelLine;
begin zok_delline end;

procedure InsLine;
begin zok_insline end;

procedure GotoXY(x, y: byte);
begin zok_gotoxy(x, y) end;

function WhereX: byte;
begin WhereX := zok_wherex end;

function WhereY: byte;
begin WhereY := zok_wherey end;

procedure TextColor(color: byte);
begin zok_textcolor(color) end;

procedure TextBackground(color: byte);
begin zok_textbackground(color) end;

procedure HighVideo;
begin zok_highvideo end;

procedure LowVideo;
begin zok_lowvideo end;

procedure NormVideo;
begin zok_normvideo end;

function KeyPressed: boolean;
begin KeyPressed := zok_keypressed end;

function ReadKey: char;
begin ReadKey := zok_readkey end;

procedure Delay(ms: word);
begin zok_delay(ms) end;

procedure Sound(hz: word);
begin zok_sound(hz) end;

procedure NoSound;
begin zok_nosound end;

{ Output and Input as text files whose driver is the library's console. }

procedure screenout(var t: TextRec);
begin
  if t.bufpos > 0 then zok_write(t.bufptr, t.bufpos);
  t.bufpos := 0;
end;

procedure keysin(var t: TextRec);
begin
  t.bufend := zok_readline(t.bufptr, t.bufsize);
  t.bufpos := 0;
end;

procedure closescreen(var t: TextRec);
begin
end;

procedure openscreen(var t: TextRec);
begin
  if t.mode = fmInput then
  begin
    t.inoutfunc := @keysin;
    t.flushfunc := nil;
  end
  else
  begin
    t.mode := fmOutput;
    t.inoutfunc := @screenout;
    t.flushfunc := @screenout;
  end;
  t.closefunc := @closescreen;
end;

procedure toscreen(var f: text);
begin
  Assign(f, '');
  TextRec(f).OpenFunc := @openscreen;
end;

{ The library ends a program (a runtime error of its own, a hangup) through
  Halt, so that the program's exit procedures run. }
procedure hosthalt(code: longint); cdecl;
begin
  Halt(code);
end;

var
  exitsave: pointer;

procedure libexit;
begin
  ExitProc := exitsave;
  zok_done;
  { A runtime error's message comes after the exit procedures: it goes to
    the terminal, which is the user's again. }
  Assign(Output, '');
  Rewrite(Output);
  Assign(Input, '');
  Reset(Input);
end;

begin
  zok_init(@hosthalt);
  exitsave := ExitProc;
  ExitProc := @libexit;
  toscreen(Output);
  Rewrite(Output);
  TextRec(Output).LineEnd := #13#10;
  toscreen(Input);
  Reset(Input);
end.
