// The whole program after the console has started: start-up, splash, main
// menu loop, closing. Returns the exit status.
#pragma once

int runprogram();
