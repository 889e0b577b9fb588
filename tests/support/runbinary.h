// The real binary run without a terminal: its standard output, standard
// error and exit status.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

struct Ran {
  std::string out, err;
  int status = -1;
};

// The real binary with `args` (already quoted for sh) and `redirect`
// (e.g. "</dev/null"); no terminal anywhere.
inline Ran runbinary(const std::string& args, const std::string& redirect = "</dev/null") {
  const char* bin = std::getenv("QUORVANE_BIN");
  if (!bin) return {};
  char errname[] = "/tmp/quorvane-stderr-XXXXXX";
  int fd = mkstemp(errname);
  if (fd >= 0) close(fd);
  Ran r;
  std::string cmd = std::string("'") + bin + "' " + args + " " + redirect + " 2>" + errname;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  std::ifstream e(errname);
  std::stringstream ss;
  ss << e.rdbuf();
  r.err = ss.str();
  std::remove(errname);
  return r;
}
