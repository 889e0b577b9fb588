// The window designer's operations, called from the Windows pull-down.
#pragma once

void viewwin();   // View Current Window
void editwin();   // Edit Window Parameters
void savewin();   // Save Window Parameters
void clearwin();  // Clear Window Parameters

// `winparams` as read from a file, checked as when the form is left: a
// window that passes leaves the items live as the form would; one that
// fails opens the form with the rule's warning. True when it passed.
bool checkwin();
