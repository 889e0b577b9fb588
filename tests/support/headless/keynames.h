// Names of keys as DOS pairs, for scripts and tests: "Enter", "F1",
// "ShiftF6", "AltX", "Alt2", "CtrlLeft", "CtrlA" ...
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/types.h"

std::optional<Key> keybyname(const std::string& name);
// The name of a key as scripts spell it ("Down", "Enter", "AltX"), a
// printable character in quotes ("'a'"; not the quote itself), else its two
// bytes ("Key{0x00, 0x99}").
std::string keyname(Key k);
// A script: names separated by blanks, and quoted text typed key by key:
// "Down Down Enter 'Main' F1 Esc". Returns nullopt on an unknown name.
std::optional<std::vector<Key>> parsekeys(const std::string& script);
