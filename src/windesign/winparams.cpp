/*
 * Defines the one window description that the window operations share.
 */
#include "windesign/winparams.h"
WinDesign wd;
