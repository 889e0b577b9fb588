// The window designer's operations, called from the Windows pull-down.
#pragma once

void viewwin();   // View Current Window
void editwin();   // Edit Window Parameters
void savewin();   // Save Window Parameters
void clearwin();  // Clear Window Parameters
