{ ******************************************************** }

Uses
  crt,
  ZOK73;

Var
  mainrec : vmenurec;
  done : boolean;

Procedure Initmenu;
begin
  with mainrec do
  begin
    item[1]   := 'Open';
    item[2]   := 'Save';
    item[3]   := 'Quit';
    itemcount := 3;
    startpos  := 1;
    curntpos  := 0;
    liveitem  := '111';
    bartype   := 1;
    flon      := true;
    hlattr    := attr(0,7);
    flattr    := attr(15,1);
    noattr    := attr(8,1);
  end;
end;

procedure mainmenu;
begin
  openwin(5,10,10,40,attr(14,1),attr(15,1),2,attr(8,0),2,1);
  titlewin(2,attr(15,4),'Main');
  titlewin(5,attr(14,1),'Esc');
  done := false;
  with mainrec do
  begin
    while not done do
    begin
      makevmenu(mainrec);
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
  mainmenu;
  CursorOn;
end.

{ ******************************************************** }

