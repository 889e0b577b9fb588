{ ******************************************************** }

Uses
  crt,
  ZOK73;

Var
  bookmenu : vmenurec;
  done : boolean;

Procedure Initmenu;
begin
  with bookmenu do
  begin
    item[1]   := 'Add entry';
    item[2]   := 'List';
    item[3]   := 'Quit';
    itemcount := 3;
    startpos  := 1;
    curntpos  := 0;
    liveitem  := '111';
    bartype   := 1;
    flon      := true;
    hlattr    := attr(0,7);
    flattr    := attr(14,1);
    noattr    := attr(7,1);
  end;
end;

procedure showbook;
begin
  openwin(5,25,8,30,attr(15,1),attr(14,1),2,attr(8,0),1,0);
  titlewin(2,attr(15,4),' Address book');
  done := false;
  with bookmenu do
  begin
    while not done do
    begin
      makevmenu(bookmenu);
      case curntpos of
        1 : begin end;
        2 : begin end;
        3 : begin end;
      else
        done := true;
        closewin;
      end;
    end;
    done := false;
  end;
end;

begin
  Clrscr;
  CursorOff;
  InitMenu;
  showbook;
  CursorOn;
end.

{ ******************************************************** }

