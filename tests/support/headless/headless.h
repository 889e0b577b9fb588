// The headless backend: scripted keys, a virtual clock, and a record of
// every presented frame, sound and bell, for tests.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/backend.h"

// Thrown when the program waits for a key and the script has none left.
struct ScriptDone {};
// Thrown where the real backend would end the process.
struct Halted {
  int code;
};

class HeadlessBackend : public Backend {
 public:
  struct Shown {
    std::int64_t at_us;
    Frame frame;
  };
  struct Tone {
    int hz;
    std::int64_t start_us, end_us;  // end -1 while sounding
  };

  explicit HeadlessBackend(bool mono = false) : mono_(mono) {}

  // Append a script of key names ("Down Enter 'Main' F1 Esc"); the name
  // Idle means no key is typed until the program blocks in a key read.
  void type(const std::string& script);
  void press(Key k) { script_.push_back(k); }
  void idle() { script_.push_back(std::nullopt); }
  bool scriptempty() const { return script_.empty(); }

  bool mono() const override { return mono_; }
  void present(const Frame& f) override { frames.push_back({clock_us, f}); }
  void wait(std::int64_t us, std::vector<Key>& out) override;
  std::int64_t nowus() override { return clock_us; }
  void sound(int hz) override { tones.push_back({hz, clock_us, -1}); }
  void nosound() override;
  void bell() override { ++bells; }
  void restore() override { ++restores; }
  void errorline(const std::string& line) override { errors.push_back(line); }
  [[noreturn]] void exitprocess(int code) override { throw Halted{code}; }

  std::int64_t clock_us = 0;
  std::vector<Shown> frames;
  std::vector<Tone> tones;
  std::vector<std::int64_t> waits;  // every timed wait, in us
  int bells = 0;
  int restores = 0;
  std::vector<std::string> errors;

 private:
  bool mono_;
  std::deque<std::optional<Key>> script_;
};
