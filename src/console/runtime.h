// Heap, command line, Halt and the runtime error report.
#pragma once
#include <cstddef>
#include <string>

void* GetMem(std::size_t size);  // heap overflow: runtime error 203
// Any allocation of the program that fails (a C++ container, a string)
// ends it as an exhausted heap does: runtime error 203, through the
// report. Installed by consoleinit.
void guardheap();
void FreeMem(void* p, std::size_t size);

int ParamCount();
std::string ParamStr(int i);

[[noreturn]] void Halt(int code);
// Terminal restored, one line on standard error, exit status `code`.
[[noreturn]] void RunError(int code, const std::string& filename = "");
// The meaning of a DOS or runtime error number.
const char* errortext(int code);

// Limit of the emulated heap.
constexpr std::size_t kHeapSize = 640 * 1024;
