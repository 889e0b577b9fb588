{ ZOK73: the text-window library as the generated menu programs and window
  statements call it. The public part below is the contract: operation
  names, argument orders, 16-bit integers, and the fields of vmenurec and
  hmenurec. The bodies draw through crt on a copy of the 80 x 25 screen
  kept here, so windows can save and restore what lies under them. A
  zoomed window is drawn at its full size at once. }
unit ZOK73;

{$mode tp}  { integer is 16 bits wide, string is the 255-character string }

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

var
  wintop: byte;
  winstack: array[0..30] of winrec;
  zoomdelay: integer;
  keych, keyscan: char;
  hmenuon, vmenuon: boolean;
  hmenustep: integer;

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

implementation

uses crt;

const
  scrrows = 25;
  scrcols = 80;
  borderchars: array[0..16, 1..6] of byte = (
    (32, 32, 32, 32, 32, 32),
    (218, 191, 192, 217, 179, 196),
    (201, 187, 200, 188, 186, 205),
    (213, 184, 212, 190, 179, 205),
    (214, 183, 211, 189, 186, 196),
    (219, 219, 219, 219, 219, 219),
    (176, 176, 176, 176, 176, 176),
    (177, 177, 177, 177, 177, 177),
    (178, 178, 178, 178, 178, 178),
    (194, 194, 192, 217, 179, 196),
    (203, 203, 200, 188, 186, 205),
    (209, 209, 212, 190, 179, 205),
    (210, 210, 211, 189, 186, 196),
    (195, 180, 192, 217, 179, 196),
    (204, 185, 200, 188, 186, 205),
    (198, 181, 212, 190, 179, 205),
    (199, 182, 211, 189, 186, 196));

type
  cell = record
    ch: char;
    a: byte;
  end;
  cellarray = array[0..4095] of cell;
  pcellarray = ^cellarray;

var
  screen: array[0..scrrows * scrcols - 1] of cell;
  winbuf: array[1..30] of pcellarray;

{ One cell at a linear position; positions off the screen are dropped. }
procedure setcell(off: longint; ch: char; a: byte);
var
  x1, y1, x2, y2, cx, cy, ta: integer;
begin
  if (off < 0) or (off >= scrrows * scrcols) then exit;
  screen[off].ch := ch;
  screen[off].a := a;
  if off = scrrows * scrcols - 1 then exit;  { writing there would scroll }
  x1 := lo(WindMin) + 1; y1 := hi(WindMin) + 1;
  x2 := lo(WindMax) + 1; y2 := hi(WindMax) + 1;
  cx := WhereX; cy := WhereY; ta := crt.TextAttr;
  Window(1, 1, scrcols, scrrows);
  GotoXY(off mod scrcols + 1, off div scrcols + 1);
  crt.TextAttr := a;
  Write(ch);
  Window(x1, y1, x2, y2);
  GotoXY(cx, cy);
  crt.TextAttr := ta;
end;

function celloff(row, col: integer): longint;
begin
  celloff := longint(row - 1) * scrcols + (col - 1);
end;

function getcell(off: longint): cell;
var
  c: cell;
begin
  c.ch := ' ';
  c.a := 7;
  if (off >= 0) and (off < scrrows * scrcols) then c := screen[off];
  getcell := c;
end;

function attr(fore, back: integer): integer;
var
  a: integer;
begin
  a := (back and 7) * 16 + (fore and 15);
  if (fore and 16) <> 0 then a := a + 128;
  attr := a;
end;

procedure writeat(row, col: integer; s: string; attr: integer);
var
  i: integer;
  base: longint;
begin
  base := celloff(row, col);
  for i := 1 to length(s) do setcell(base + i - 1, s[i], lo(attr));
end;

procedure fillbox(row, col, nrows, ncols: integer; ch: char; attr: integer);
var
  r, c: integer;
begin
  for r := 0 to nrows - 1 do
    for c := 0 to ncols - 1 do setcell(celloff(row + r, col) + c, ch, lo(attr));
end;

procedure paintbox(row, col, nrows, ncols: integer; attr: integer);
var
  r, c: integer;
  off: longint;
begin
  for r := 0 to nrows - 1 do
    for c := 0 to ncols - 1 do
    begin
      off := celloff(row + r, col) + c;
      setcell(off, getcell(off).ch, lo(attr));
    end;
end;

function adaptertype: integer;
begin
  if LastMode = 7 then adaptertype := 0 else adaptertype := 4;
end;

procedure CursorOff;
begin
  crt.CursorOff;
end;

procedure CursorOn;
begin
  crt.CursorOn;
end;

procedure getkey(var ch, scan: char);
begin
  scan := #0;
  ch := ReadKey;
  if ch = #0 then scan := ReadKey;
end;

procedure savebox(row, col, nrows, ncols: integer; buf: pcellarray);
var
  r, c, i: integer;
begin
  i := 0;
  for r := 0 to nrows - 1 do
    for c := 0 to ncols - 1 do
    begin
      buf^[i] := getcell(celloff(row + r, col) + c);
      inc(i);
    end;
end;

procedure restorebox(row, col, nrows, ncols: integer; buf: pcellarray);
var
  r, c, i: integer;
begin
  i := 0;
  for r := 0 to nrows - 1 do
    for c := 0 to ncols - 1 do
    begin
      setcell(celloff(row + r, col) + c, buf^[i].ch, buf^[i].a);
      inc(i);
    end;
end;

{ The area saved under a window: the window, plus its shadow's strips. }
procedure savedarea(var w: winrec; var r, c, nr, nc: integer);
begin
  r := w.row;
  c := w.col;
  nr := w.rows;
  nc := w.cols;
  if w.shadowtype >= 1 then
  begin
    nr := w.rows + 1;
    nc := w.cols + 2;
    if odd(w.shadowtype) then c := w.col - 2;
  end;
end;

procedure drawframe(left, top, right, bottom, bordertype, borderattr, textattr: integer);
var
  b: integer;
  i: integer;
begin
  b := bordertype;
  if (b < 0) or (b > 16) then b := 0;
  setcell(celloff(bottom, right), chr(borderchars[b, 4]), lo(borderattr));
  setcell(celloff(bottom, left), chr(borderchars[b, 3]), lo(borderattr));
  setcell(celloff(top, right), chr(borderchars[b, 2]), lo(borderattr));
  setcell(celloff(top, left), chr(borderchars[b, 1]), lo(borderattr));
  for i := left + 1 to right - 1 do setcell(celloff(top, i), chr(borderchars[b, 6]), lo(borderattr));
  for i := left + 1 to right - 1 do setcell(celloff(bottom, i), chr(borderchars[b, 6]), lo(borderattr));
  for i := top + 1 to bottom - 1 do setcell(celloff(i, left), chr(borderchars[b, 5]), lo(borderattr));
  for i := top + 1 to bottom - 1 do setcell(celloff(i, right), chr(borderchars[b, 5]), lo(borderattr));
  if (bottom - top > 1) and (right - left > 1) then
    fillbox(top + 1, left + 1, bottom - top - 1, right - left - 1, ' ', textattr);
end;

procedure framewin(row, col, rows, cols, textattr, borderattr, bordertype,
                   shadowattr, shadowtype: integer; buf: pcellarray);
const
  shadowch: array[3..10] of byte = (219, 219, 176, 176, 177, 177, 178, 178);
var
  w: winrec;
  r, c, nr, nc: integer;
begin
  w.row := row; w.col := col; w.rows := rows; w.cols := cols; w.shadowtype := shadowtype;
  if buf <> nil then
  begin
    savedarea(w, r, c, nr, nc);
    savebox(r, c, nr, nc, buf);
  end;
  drawframe(col, row, col + cols - 1, row + rows - 1, bordertype, borderattr, textattr);
  if (shadowtype >= 1) and (shadowtype <= 10) then
  begin
    if odd(shadowtype) then
    begin
      r := row + 1; c := col - 2;           { left: two columns, then the line below }
      if shadowtype <= 2 then
      begin
        paintbox(r, c, rows, 2, shadowattr);
        paintbox(row + rows, col - 2, 1, cols, shadowattr);
      end
      else
      begin
        fillbox(r, c, rows, 2, chr(shadowch[shadowtype]), shadowattr);
        fillbox(row + rows, col - 2, 1, cols, chr(shadowch[shadowtype]), shadowattr);
      end;
    end
    else
    begin
      r := row + 1; c := col + cols;        { right: two columns, then the line below }
      if shadowtype <= 2 then
      begin
        paintbox(r, c, rows - 1, 2, shadowattr);
        paintbox(row + rows, col + 2, 1, cols, shadowattr);
      end
      else
      begin
        fillbox(r, c, rows - 1, 2, chr(shadowch[shadowtype]), shadowattr);
        fillbox(row + rows, col + 2, 1, cols, chr(shadowch[shadowtype]), shadowattr);
      end;
    end;
  end;
end;

procedure openwin(row, col, rows, cols, textattr, borderattr, bordertype,
                  shadowattr, shadowtype, zoom: integer);
var
  r, c, nr, nc: integer;
begin
  if wintop >= 30 then exit;
  winstack[wintop].curx := WhereX;
  winstack[wintop].cury := WhereY;
  inc(wintop);
  winstack[wintop].row := row;
  winstack[wintop].col := col;
  winstack[wintop].rows := rows;
  winstack[wintop].cols := cols;
  winstack[wintop].textattr := textattr;
  winstack[wintop].borderattr := borderattr;
  winstack[wintop].bordertype := bordertype;
  winstack[wintop].shadowtype := shadowtype;
  savedarea(winstack[wintop], r, c, nr, nc);
  GetMem(winbuf[wintop], nr * nc * sizeof(cell));
  framewin(row, col, rows, cols, textattr, borderattr, bordertype, shadowattr, shadowtype,
           winbuf[wintop]);
  Window(col + 1, row + 1, col + cols - 2, row + rows - 2);
  crt.TextAttr := lo(textattr);
  GotoXY(1, 1);
end;

procedure closewin;
var
  r, c, nr, nc: integer;
begin
  if wintop = 0 then exit;
  savedarea(winstack[wintop], r, c, nr, nc);
  restorebox(r, c, nr, nc, winbuf[wintop]);
  FreeMem(winbuf[wintop], nr * nc * sizeof(cell));
  dec(wintop);
  with winstack[wintop] do
  begin
    if wintop = 0 then Window(1, 1, scrcols, scrrows)
    else Window(col + 1, row + 1, col + cols - 2, row + rows - 2);
    crt.TextAttr := lo(textattr);
    GotoXY(curx, cury);
  end;
end;

procedure drawwin(row, col, rows, cols, textattr, borderattr, bordertype,
                  shadowattr, shadowtype, zoom: integer);
begin
  framewin(row, col, rows, cols, textattr, borderattr, bordertype, shadowattr, shadowtype, nil);
end;

procedure titlewin(pos, attr: integer; title: string);
var
  line, start: integer;
  p: shortint;
begin
  p := shortint(lo(pos));
  with winstack[wintop] do
  begin
    if (pos and 4) <> 0 then
    begin
      line := row + rows - 1;
      if p < 5 then start := col + 2
      else if p = 5 then start := col + cols div 2 - length(title) div 2
      else start := col + cols - length(title) - 2;
    end
    else
    begin
      line := row;
      if p < 2 then start := col + 2
      else if p = 2 then start := col + cols div 2 - length(title) div 2
      else start := col + cols - length(title) - 2;
    end;
  end;
  writeat(line, start, title, attr);
end;

procedure writewin(row, col: integer; s: string);
begin
  writeat(winstack[wintop].row + row, winstack[wintop].col + col, s, winstack[wintop].textattr);
end;

procedure centerat(row, first, last: integer; s: string; attr: integer);
begin
  writeat(row, first + (last - first) div 2 - length(s) div 2, s, attr);
end;

procedure centerwin(row: integer; s: string);
var
  w: winrec;
begin
  w := winstack[wintop];
  centerat(w.row + row, w.col, w.col + w.cols, s, w.textattr);
end;

{ The flag of item k: a flag missing from a short liveitem counts as "0". }
function flagof(var live: string; k: integer): char;
begin
  if (k >= 1) and (k <= length(live)) then flagof := live[k] else flagof := '0';
end;

procedure makevmenu(var m: vmenurec);
var
  top: winrec;
  done: boolean;
  k: integer;

  function start(k: integer): integer;
  begin
    start := top.col + top.cols div 2 - length(m.item[k]) div 2;
  end;

  procedure paintline(k, a: integer);
  begin
    if top.cols > 2 then paintbox(top.row + k, top.col + 1, 1, top.cols - 2, a);
  end;

  procedure show(k: integer);
  begin
    case m.bartype of
      1: paintline(k, m.hlattr);
      2: paintbox(top.row + k, start(k) - 1, 1, length(m.item[k]) + 2, m.hlattr);
      3: writeat(top.row + k, start(k) - 2, #205#16, m.hlattr);
    end;
  end;

  procedure hide(k: integer);
  begin
    if m.bartype = 3 then
      writeat(top.row + k, start(k) - 2, '  ', crt.TextAttr)
    else
    begin
      paintline(k, crt.TextAttr);
      if m.flon and (m.item[k] <> '') then
        writeat(top.row + k, start(k), m.item[k][1], m.flattr);
    end;
  end;

  procedure step(dir: integer);
  begin
    with m do
    begin
      repeat
        curntpos := curntpos + dir;
        if curntpos > itemcount then curntpos := 1;
        if curntpos < 1 then curntpos := itemcount;
      until flagof(liveitem, curntpos) <> '0';
    end;
  end;

begin
  top := winstack[wintop];
  vmenuon := true;
  with m do
  begin
    if curntpos = 0 then
      if startpos = 0 then curntpos := 1 else curntpos := startpos;
    while (curntpos <= itemcount) and (flagof(liveitem, curntpos) <> '1') do inc(curntpos);
    if curntpos > itemcount then
    begin
      startpos := 0;
      curntpos := 0;
      vmenuon := false;
      exit;
    end;
    for k := 1 to itemcount do
      if flagof(liveitem, k) = '0' then
        writeat(top.row + k, start(k), item[k], noattr)
      else
      begin
        writeat(top.row + k, start(k), item[k], crt.TextAttr);
        if flon and (item[k] <> '') then paintbox(top.row + k, start(k), 1, 1, flattr);
      end;
    done := false;
    repeat
      show(curntpos);
      getkey(keych, keyscan);
      case ord(keyscan) of
        71: begin hide(curntpos); curntpos := 0; step(1); end;
        72: begin hide(curntpos); step(-1); end;
        79: begin hide(curntpos); curntpos := itemcount + 1; step(-1); end;
        80: begin hide(curntpos); step(1); end;
      end;
      if hmenuon and ((keyscan = #75) or (keyscan = #77)) then
      begin
        if keyscan = #75 then hmenustep := -1 else hmenustep := 1;
        startpos := curntpos;
        curntpos := 0;
        done := true;
      end;
      if flon and (keych <> #0) then
        for k := 1 to itemcount do
          if (item[k] <> '') and (upcase(item[k][1]) = upcase(keych))
             and (flagof(liveitem, k) <> '0') then
          begin
            hide(curntpos);
            curntpos := k;
            startpos := k;
            show(curntpos);
            done := true;
          end;
      if keych = #13 then done := true;
      if keych = #27 then
      begin
        curntpos := 0;
        vmenuon := false;
        done := true;
      end;
    until done;
  end;
end;

procedure makehmenu(var m: hmenurec);
var
  top: winrec;
  done: boolean;
  k, line: integer;

  function start(k: integer): integer;
  var
    j, s: integer;
  begin
    s := top.col + m.spacing;
    for j := 1 to k - 1 do s := s + length(m.item[j]) + m.spacing;
    start := s;
  end;

  procedure show(k: integer);
  begin
    paintbox(line, start(k), 1, length(m.item[k]), m.hlattr);
  end;

  procedure hide(k: integer);
  begin
    paintbox(line, start(k), 1, length(m.item[k]), crt.TextAttr);
    if m.flon and (m.item[k] <> '') then writeat(line, start(k), m.item[k][1], m.flattr);
  end;

begin
  top := winstack[wintop];
  line := top.row + m.menurow;
  hmenuon := true;
  with m do
  begin
    for k := 1 to itemcount do
    begin
      writeat(line, start(k), item[k], crt.TextAttr);
      if flon and (item[k] <> '') then writeat(line, start(k), item[k][1], flattr);
    end;
    if curntpos = 0 then
      if startpos = 0 then curntpos := 1 else curntpos := startpos;
    if vmenuon then
    begin
      curntpos := curntpos + hmenustep;
      if curntpos > itemcount then curntpos := 1;
      if curntpos < 1 then curntpos := itemcount;
    end;
    hmenustep := 0;
    done := false;
    repeat
      show(curntpos);
      if vmenuon and (flagof(liveitem, curntpos) = '1') then exit;
      getkey(keych, keyscan);
      if ord(keyscan) in [71, 75, 77, 79] then
      begin
        hide(curntpos);
        case ord(keyscan) of
          71: curntpos := 1;
          75: curntpos := curntpos - 1;
          77: curntpos := curntpos + 1;
          79: curntpos := itemcount;
        end;
        if curntpos > itemcount then curntpos := 1;
        if curntpos < 1 then curntpos := itemcount;
      end;
      if flon and (keych <> #0) then
        for k := 1 to itemcount do
          if (item[k] <> '') and (upcase(item[k][1]) = upcase(keych)) then
          begin
            hide(curntpos);
            curntpos := k;
            show(curntpos);
            done := true;
          end;
      if keych = #13 then done := true;
      if keych = #27 then
      begin
        curntpos := 0;
        hmenuon := false;
        done := true;
      end;
      if (not done) and (keyscan = #80) and (flagof(liveitem, curntpos) = '1') then done := true;
    until done;
  end;
end;

var
  i: integer;

begin
  for i := 0 to scrrows * scrcols - 1 do
  begin
    screen[i].ch := ' ';
    screen[i].a := 7;
  end;
  wintop := 0;
  winstack[0].row := 1;
  winstack[0].col := 1;
  winstack[0].rows := 25;
  winstack[0].cols := 80;
  winstack[0].textattr := crt.TextAttr;
  winstack[0].borderattr := 0;
  winstack[0].bordertype := 0;
  winstack[0].shadowtype := 0;
  winstack[0].curx := WhereX;
  winstack[0].cury := WhereY;
  vmenuon := false;
  hmenuon := false;
  hmenustep := 0;
  zoomdelay := 500;
end.
