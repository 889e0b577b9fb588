// Terminal input bytes to DOS (character, scan code) pairs. Pure: bytes go
// in, keys come out, no terminal I/O; the caller tells it when the wait for
// the rest of a sequence is over.
//
// Understands what xterm, tmux and screen, the Linux console, rxvt and
// PuTTY send: CSI and SS3 sequences with xterm modifiers (CSI 1;m X,
// CSI n;m ~, SS3 m X), the Linux console's F1-F5 (CSI [ A..E), rxvt's
// modified keys (CSI n $ ^ @, CSI a..d, SS3 a..d), CSI u and the
// modifyOtherKeys form, Alt as an Esc prefix, and UTF-8 text. A bracketed
// paste comes as its characters marked pasted, then a paste-end mark.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/types.h"

class KeyDecoder {
 public:
  // A sequence the terminal's own description gives for a key; it wins
  // over the built-in meaning of the same bytes. Only sequences that
  // start with Esc and are at least two bytes long are taken.
  void learn(std::string_view seq, Key k);

  // Add bytes read from the terminal and decode what is complete.
  void feed(std::string_view bytes);
  // Bytes are held back because they may begin a longer sequence.
  bool holding() const { return !buf_.empty(); }
  // No more bytes came in time: decode what is held as it stands (a lone
  // Esc becomes the Esc key).
  void expire();
  // The keys decoded so far, oldest first; the list is emptied.
  std::vector<Key> take();
  // The same into `into` (emptied first), without a buffer of its own.
  void take(std::vector<Key>& into);

 private:
  void decode(bool final);
  // Decode one key at the front; 0 when more bytes are needed.
  std::size_t decodefront(bool final);
  std::size_t escape(bool final);  // decodefront() when the front is Esc
  std::size_t utf8(bool final);    // decodefront() when the front byte is 0x80 or above
  std::size_t learned(bool final, bool& wait);
  // One character at the front, Esc a character too (UTF-8 or a control
  // key); 0 when more bytes are needed.
  std::size_t text(bool final);

  std::string buf_;
  bool inpaste_ = false;  // between the marks of a paste
  std::vector<Key> out_;
  std::vector<std::pair<std::string, Key>> learned_;
};

// Terminfo capability names of keys and the DOS pair each one stands for.
struct TerminfoKey {
  const char* cap;
  Key key;
};
const std::vector<TerminfoKey>& terminfokeys();

// How long a lone Esc waits for the rest of a sequence, in ms: ESCDELAY
// when it holds a number, else 25.
int escdelayms(const char* escdelay);
