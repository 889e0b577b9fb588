{ A small address book on the window library. Its screens are designs:
  the main menu in MAINMENU.pas and two windows in windows.txt, made with
  quorvane. The unit bookui is generated from them (see Makefile) and is
  never edited; this file is the book's own code, and names the menu's
  items by bookui's constants, so the menu can change without it. }
program addrbook;

uses
  crt, ZOK73, bookui;

const
  maxentries = 12;        { as many as the list window shows }
  bookfile = 'addrbook.txt';

var
  names, phones: array[1..maxentries] of string[30];
  count: integer;
  done: boolean;

procedure loadbook;
var
  f: text;
begin
  count := 0;
  Assign(f, bookfile);
  {$I-} Reset(f); {$I+}
  if IOResult <> 0 then exit;
  while not eof(f) and (count < maxentries) do
  begin
    count := count + 1;
    ReadLn(f, names[count]);
    ReadLn(f, phones[count]);
  end;
  Close(f);
end;

procedure savebook;
var
  f: text;
  i: integer;
begin
  Assign(f, bookfile);
  Rewrite(f);
  for i := 1 to count do
  begin
    WriteLn(f, names[i]);
    WriteLn(f, phones[i]);
  end;
  Close(f);
end;

{ Reads a line typed at row r, column c of the top window, counted as
  writewin counts them: the console's window is the open window's inside. }
function askat(r, c: integer): string;
var
  s: string;
begin
  GotoXY(c, r);
  ReadLn(s);
  askat := s;
end;

procedure addentry;
begin
  if count = maxentries then exit;
  openentry;
  writewin(2, 3, 'Name:');
  writewin(3, 3, 'Phone:');
  CursorOn;
  count := count + 1;
  names[count] := askat(2, 10);
  phones[count] := askat(3, 10);
  CursorOff;
  closeentry;
end;

procedure listentries;
var
  i: integer;
begin
  openlist;
  if count = 0 then writewin(2, 3, 'No entries yet.');
  for i := 1 to count do
    writewin(i + 1, 3, names[i] + ', ' + phones[i]);
  ReadKey;
  closelist;
end;

begin
  loadbook;
  ClrScr;
  CursorOff;
  openmain;
  done := false;
  repeat
    case runmain of
      main_ADDENTRY: addentry;
      main_LIST: listentries;
      main_QUIT, 0: done := true;
    end;
  until done;
  closemain;
  savebook;
  CursorOn;
  ClrScr;
end.
