/*
 * Feeds scripted keys to the program and moves a virtual clock in place of real time. type queues
 * keys and empty entries for idle spells, and wait takes them from the front, one key at most per
 * call. A negative time means a blocking read, which throws ScriptDone once the queue is empty.
 */
#include "support/headless/headless.h"

#include <sstream>
#include <stdexcept>

#include "support/headless/keynames.h"

void HeadlessBackend::type(const std::string& script) {
  // Split off the Idle markers, hand the rest to the key-name parser.
  std::string chunk;
  auto flush = [&] {
    auto keys = parsekeys(chunk);
    if (!keys) throw std::invalid_argument("bad key script: " + chunk);
    for (Key k : *keys) script_.push_back(k);
    chunk.clear();
  };
  std::size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '\'') {
      std::size_t j = script.find('\'', i + 1);
      if (j == std::string::npos) throw std::invalid_argument("unclosed quote: " + script);
      chunk += script.substr(i, j - i + 1);
      i = j + 1;
      continue;
    }
    if (script.compare(i, 4, "Idle") == 0 && (i + 4 == script.size() || script[i + 4] == ' ') &&
        (i == 0 || script[i - 1] == ' ')) {
      // The keys before the marker are queued first, so the script keeps its order.
      flush();
      script_.push_back(std::nullopt);
      i += 4;
      continue;
    }
    chunk += script[i++];
  }
  flush();
}

void HeadlessBackend::wait(std::int64_t us, std::vector<Key>& out) {
  while (!script_.empty() && !script_.front()) {
    // The marker stays in the queue, so one Idle outlasts any number of timed waits.
    if (us >= 0) {  // a timed wait: time passes, nobody types
      clock_us += us;
      waits.push_back(us);
      return;
    }
    script_.pop_front();  // the program blocks: the idle spell is over
  }
  if (!script_.empty()) {
    out.push_back(*script_.front());
    script_.pop_front();
    return;
  }
  if (us < 0) throw ScriptDone{};
  clock_us += us;
  if (us > 0) waits.push_back(us);
}

void HeadlessBackend::nosound() {
  // A negative end marks a tone still sounding, so a repeated call leaves the recorded end alone.
  if (!tones.empty() && tones.back().end_us < 0) tones.back().end_us = clock_us;
}
