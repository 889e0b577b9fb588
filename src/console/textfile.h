// Text files of the runtime: Assign, Rewrite, Append, WriteLn, Close.
// A failure other than Append's missing file ends the program through the
// runtime error report.
#pragma once
#include <string>
#include <sys/types.h>

struct TextFile {
  std::string name;
  int fd = -1;
  std::string pending;    // written lines not yet on disk
  off_t startsize = 0;    // size at open, restored if a write fails
};

void Assign(TextFile& f, const std::string& name);
void Rewrite(TextFile& f);
void Append(TextFile& f);   // missing file: IOResult 2, nothing else happens
void WriteLn(TextFile& f, const std::string& line);  // line + CR LF
void Close(TextFile& f);
int IOResult();             // last result, then cleared
