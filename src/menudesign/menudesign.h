// The menu designer's operations, called from the Vertical Menus pull-down.
#pragma once

void viewmenu();   // View Current Menu
void editmenu();   // Edit Menu Parameters
void savemenu();   // Save Menu Parameters
void clearmenu();  // Clear Menu Parameters

// `menuparams` as read from a file, checked as when the form is left (see
// `checkwin`); only after the window passed.
void checkmenu();
