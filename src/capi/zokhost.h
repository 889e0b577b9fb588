// The library inside a host program: starting it on the terminal, the
// exported variables, and the guard every exported call runs in.
#pragma once
#include <exception>
#include <mutex>
#include <new>
#include <string>

#include "capi/zokapi.h"
#include "base/backend.h"
#include "console/runtime.h"

namespace zokhost {

// Start the console and the library on the terminal, once.
void start(void (*halt)(int32_t));
// Start them on a backend of the caller's instead (tests).
void attach(Backend& b);
// The terminal back to the user.
void stop();
// The exported variables into the library, and back out.
void pull();
void push();
// What the call changed goes out at the next wait (every wait presents)
// or, when the program computes on without one, a frame's time after the
// first change: the calls between two waits make one frame.
void presentsoon();
// Held by every call from its start to its end, zok_done too: calls from
// several threads run one at a time, and the first ones start the library
// once.
std::recursive_mutex& calls();
// Held for the length of each call: the frames between calls go out on
// another thread, which must not look at the screen while a call runs.
struct Inside {
  Inside();
  ~Inside();
  Inside(const Inside&) = delete;
  Inside& operator=(const Inside&) = delete;
};
// An exception reached the interface: report it and end the program.
[[noreturn]] void failed(const char* what);

// A Pascal string into a C++ one, and back (cut at 255 characters).
std::string frompascal(const unsigned char* s);
void topascal(const std::string& from, unsigned char* to);

}  // namespace zokhost

// Run `f` as one call of the interface: started, variables in, `f`,
// variables out, the screen shown; no exception gets through.
template <typename F>
auto zokcall(F f) -> decltype(f()) {
  std::lock_guard<std::recursive_mutex> one(zokhost::calls());
  try {
    zokhost::start(nullptr);
    zokhost::Inside inside;
    zokhost::pull();
    struct Out {
      ~Out() {
        zokhost::push();
        zokhost::presentsoon();
      }
    } out;
    return f();
  } catch (const std::bad_alloc&) {
    RunError(203);
  } catch (const std::exception& e) {
    zokhost::failed(e.what());
  }
  // Only a test backend throws anything else (its end of script or halt),
  // and only to a C++ test that called in.
}
