// The text the Pascal runtime's Write gives a number: integers right-aligned
// in a width, reals in fixed or scientific form, always with a point.
#pragma once
#include <string>

// An integer right-aligned in `width`.
std::string intstr(long v, int width);
// A real: `decimals` < 0 means scientific.
std::string realstr(double v, int width, int decimals);
