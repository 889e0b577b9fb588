// The notice shown instead of the screen while the terminal is smaller
// than 80 x 25: its lines, wrapped to the terminal's width.
#pragma once
#include <string>
#include <vector>

std::vector<std::string> smallnotice(int cols, int rows);
