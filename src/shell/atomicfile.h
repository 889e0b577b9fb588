// A file written whole or not at all: the bytes go to a temporary file
// beside it, reach the disk, and are renamed over it, so a reader never
// sees half of it and a failure leaves the old file as it was.
#pragma once
#include <string>

// False with the reason in `error` ("cannot write PATH: ..."); nothing is
// left behind then. A symbolic link is kept and its target written.
bool writewhole(const std::string& path, const std::string& bytes, std::string& error);
