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
  bool appending = false;  // opened for appending: its block is written under a lock
  bool locked = false;     // ... which it holds from its first write to its close
};

// Lines are kept until Close, so that a generated block reaches the file
// in one write; a block larger than this goes in pieces.
constexpr std::size_t kBlockWrite = std::size_t(1) << 20;

void Assign(TextFile& f, const std::string& name);
void Rewrite(TextFile& f);
void Append(TextFile& f);   // missing file: IOResult 2, nothing else happens
void AppendNew(TextFile& f);  // appending, a missing file created (never emptied)
void WriteLn(TextFile& f, const std::string& line);  // line + CR LF
void Close(TextFile& f);
int IOResult();             // last result, then cleared

// For tests: called where another writer's append would land if the block
// were not locked: after a write that took only part of a block, and
// between a failed block's look at the file's end and its cut.
enum class AppendStep { kPartWritten, kBeforeCut };
extern void (*appendstep)(AppendStep);

// The file a file system that matched names without regard to letter case
// would take for `name`: `name` itself when it is there, else a regular
// file beside it whose name differs only in case (`preferred` when that is
// one of them, else the first by name), else `name`.
std::string caselessname(const std::string& name, const std::string& preferred);
// Both names are there and are not one file.
bool twofiles(const std::string& a, const std::string& b);
