#include "windesign/winrules.h"

int16 winerror(const WinParams& p) {
  // Sums are taken in int: the form only stores -99..999, where 16-bit
  // sums would give the same results, and nothing can wrap.
  const int row = p.row(), col = p.col(), rows = p.rows(), cols = p.cols();
  int16 err = 0;
  if (row < 1) err = 1;
  if (row > 22) err = 2;
  if (rows < 3) err = 3;
  if (row + rows > 24) err = 4;
  if (col < 3) err = 5;
  if (col > 76) err = 6;
  if (cols < 3) err = 7;
  if (col + cols > 78) err = 8;
  return err;
}

std::string trimtrail(const std::string& s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}
