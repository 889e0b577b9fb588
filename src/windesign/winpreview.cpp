#include "windesign/winpreview.h"

#include "windesign/winrules.h"
#include "winlib/screen.h"
#include "winlib/windows.h"

void openwinpreview(const WinParams& p) {
  // Border type 0 frames with spaces, so the whole screen takes the background.
  openwin(1, 1, 25, 80, attr(7, p.screenback()), attr(7, p.screenback()), 0, 0, 0, 0);
  openwin(p.row(), p.col(), p.rows(), p.cols(), attr(p.textfore(), p.textback()),
          attr(p.borderfore(), p.borderback()), p.bordertype(), attr(p.shadowfore(), p.shadowback()),
          p.shadowtype(), p.zoom());
  for (int k = 1; k <= 6; ++k) {
    std::string t = trimtrail(p.title(k));  // a copy: the stored title stays as it is
    if (!t.empty()) titlewin(int16(k), attr(p.titlefore(k), p.titleback(k)), t);
  }
}
