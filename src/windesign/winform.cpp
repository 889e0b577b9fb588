#include "windesign/winform.h"

#include <string>

#include "winlib/screen.h"
#include "winlib/windows.h"

const fielddesc winfields[kWinFieldCount] = {
    "I2373003030",  // screenback
    "I0013004030",  // row
    "I0033005030",  // col
    "I0053006030",  // rows
    "I0073007030",  // cols
    "I0093008030",  // textfore
    "I0113009030",  // textback
    "I0133010030",  // borderfore
    "I0153011030",  // borderback
    "I0173012030",  // bordertype
    "I0193013030",  // shadowfore
    "I0213014030",  // shadowback
    "I0233015030",  // shadowtype
    "I0253016030",  // zoom
    "S0274503300", "I2135104030", "I2256204030",  // title 1, its fore and back
    "S0584505300", "I2155106030", "I2276206030",  // title 2
    "S0894507300", "I2175108030", "I2296208030",  // title 3
    "S1204509300", "I2195110030", "I2316210030",  // title 4
    "S1514511300", "I2215112030", "I2336212030",  // title 5
    "S1824513300", "I2235114030", "I2356214030",  // title 6
};

// The left labels are padded so that all but the first end on column 28.
const formlabel winlabels[kWinLabelCount] = {
    {3, 5, 1, "Screen background color:"},
    {4, 5, 11, "Starting Row:"},
    {5, 5, 8, "Starting Column:"},
    {6, 5, 9, "How many rows ?"},
    {7, 5, 6, "How many columns ?"},
    {8, 5, 2, "Text foreground color:"},
    {9, 5, 2, "Text background color:"},
    {10, 5, 0, "Border foreground color:"},
    {11, 5, 0, "Border background color:"},
    {12, 5, 12, "Border type:"},
    {13, 5, 0, "Shadow foreground color:"},
    {14, 5, 0, "Shadow background color:"},
    {15, 5, 12, "Shadow type:"},
    {16, 5, 11, "Zoom window ?"},
    {3, 42, 0, "1."}, {5, 42, 0, "2."}, {7, 42, 0, "3."},
    {9, 42, 0, "4."}, {11, 42, 0, "5."}, {13, 42, 0, "6."},
    {4, 45, 0, "Fore:"}, {6, 45, 0, "Fore:"}, {8, 45, 0, "Fore:"},
    {10, 45, 0, "Fore:"}, {12, 45, 0, "Fore:"}, {14, 45, 0, "Fore:"},
    {4, 56, 0, "Back:"}, {6, 56, 0, "Back:"}, {8, 56, 0, "Back:"},
    {10, 56, 0, "Back:"}, {12, 56, 0, "Back:"}, {14, 56, 0, "Back:"},
};

void drawwinform() {
  // The whole work area under the menu bar, joined to the bar like the main frame.
  openwin(3, 1, 22, 80, attr(7, 1), attr(7, 1), 15, 0, 0, 0);
  for (const formlabel& l : winlabels) writewin(l.row, l.col, std::string(std::size_t(l.pad), ' ') + l.text);
}
