// The whole program after the console has started: start-up, splash, main
// menu loop, closing. Returns the exit status.
#pragma once

struct StartDesign;

// `open`: a design read by --open, put into the forms at start.
int runprogram(const StartDesign* open = nullptr);
