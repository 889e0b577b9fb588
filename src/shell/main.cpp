// Placeholder entry point until the terminal start-up lands.
#include "shell/program.h"

int main() { return 0; }
