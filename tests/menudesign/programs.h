// The small menu that the generator tests save, and the two programs that
// the templates give for it, written out line by line.
#pragma once
#include <string>

#include "mdfixture.h"

// Items Open, Save (inactive) and Quit, starting on Save, in the fixture's
// window with a right shadow, zoom, and the titles Main and Esc.
inline void smallmenu() {
  MenuDesignTest::menu({"Open", "Save", "Quit"}, "101");
  MenuParams& m = MenuDesignTest::mp();
  m.setstartpos(2);
  m.setprocname("mainrec");
  m.setmenuname("mainmenu");
  WinParams& w = MenuDesignTest::wp();
  w.seti(WinParams::SHADOWFORE, 8);
  w.seti(WinParams::SHADOWBACK, 0);
  w.seti(WinParams::SHADOWTYPE, 2);
  w.seti(WinParams::ZOOM, 1);
  w.settitle(2, "Main");
  w.settitlefore(2, 15);
  w.settitleback(2, 4);
  w.settitle(5, "Esc");
  w.settitlefore(5, 14);
  w.settitleback(5, 1);
}

// `text` with every line feed made a carriage return and line feed.
inline std::string dosline(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

// 55 + 2 x 3 + 2 = 63 lines.
inline std::string pascalprogram() {
  return dosline(R"({ ******************************************************** }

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
    startpos  := 2;
    curntpos  := 0;
    liveitem  := '101';
    bartype   := 1;
    flon      := true;
    hlattr    := attr(0,7);
    flattr    := attr(14,1);
    noattr    := attr(8,1);
  end;
end;

procedure mainmenu;
begin
  openwin(5,20,10,40,attr(7,1),attr(15,1),2,attr(8,0),2,1);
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

)");
}

// The sub named MAINMENU: 42 + 2 x 3 + 2 = 50 lines.
inline std::string basicprogram() {
  return dosline(R"('********************************************************

$INCLUDE "ZUV73.INC"

DIM mitem$(3)

SUB Initmenu
 SHARED mitem$(),mliveitem$,mitemcount,mcurntpos,mstartpos,mhlattr,mflattr,mnoattr,mbartype,mflon
 mitem$(1)  = "Open"
 mitem$(2)  = "Save"
 mitem$(3)  = "Quit"
 mitemcount = 3
 mstartpos  = 2
 mcurntpos  = 0
 mliveitem$ = "101"
 mbartype   = 1
 mflon      = 1
 mhlattr    = FNAttr(0,7)
 mflattr    = FNAttr(14,1)
 mnoattr    = FNAttr(8,1)
END SUB

SUB Mainmenu
 SHARED mitem$(),mliveitem$,mitemcount,mcurntpos,mstartpos,mhlattr,mflattr,mnoattr,mbartype,mflon
 CALL Openwin(5,20,10,40,FNAttr(7,1),FNAttr(15,1),2,FNAttr(8,0),2,1)
 CALL Titlewin(2,FNAttr(15,4),"Main")
 CALL Titlewin(5,FNAttr(14,1),"Esc")
 done = 0
 WHILE NOT done
   CALL Makevmenu(mitem$(),mliveitem$,mitemcount,mcurntpos,mstartpos,mhlattr,mflattr,mnoattr,mbartype,mflon)
   SELECT CASE mcurntpos
   CASE 1 :
   CASE 2 :
   CASE 3 :
   CASE ELSE
     done = -1
     CALL Closewin
   END SELECT
 WEND
 done = 0
END SUB

CLS
CALL Initmenu
CALL Mainmenu
CLS
END

'********************************************************

)");
}
