// The main menu bar and its two pull-downs.
#pragma once

// Run the bar until the user quits; ends through the closing sequence.
void mainloop();
void runwinmenu();
void runvertmenu();
