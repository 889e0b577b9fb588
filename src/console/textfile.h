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
  // Where this file's bytes went since it was opened: [blockstart,
  // blockend), or -1 before the first write. A failed write takes back
  // these bytes, and only while they are one run at the file's end.
  off_t blockstart = -1, blockend = -1;
  bool blockwhole = true;  // no other writer's bytes fell between ours
};

// Lines are kept until Close, so that a generated block reaches the file
// in one write; a block larger than this goes in pieces.
constexpr std::size_t kBlockWrite = std::size_t(1) << 20;

void Assign(TextFile& f, const std::string& name);
void Rewrite(TextFile& f);
void Append(TextFile& f);   // missing file: IOResult 2, nothing else happens
void WriteLn(TextFile& f, const std::string& line);  // line + CR LF
void Close(TextFile& f);
int IOResult();             // last result, then cleared
