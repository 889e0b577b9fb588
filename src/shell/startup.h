// Start-up, splash and closing of the program.
#pragma once

struct StartDesign;

// Clear the screen, take the suffix, reset the descriptions, show the
// splash until a key or 25000 polls, and draw the main screen; with a
// design read by --open, put it into the forms.
void startup(const StartDesign* open = nullptr);
// The splash window itself (left open) and its idle wait.
void showsplash();
void splashwait();
// The menu-bar window, the work-area frame joined to it, the status line.
void drawmainscreen();
// Close the bar, show the closing window for three seconds, set doneflag.
void closing();
