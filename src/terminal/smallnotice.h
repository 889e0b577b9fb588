// The notice shown instead of the screen while the terminal is smaller
// than 80 x 25, naming the way out (Esc): its lines, wrapped to the
// terminal's width. `subject` is what needs the larger terminal
// ("Quorvane", "This program").
#pragma once
#include <string>
#include <vector>

std::vector<std::string> smallnotice(int cols, int rows, const std::string& subject);
