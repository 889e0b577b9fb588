// What the program says about itself without taking the terminal:
// the answers to --help and --version.
#pragma once
#include <optional>
#include <string>
#include <vector>

// The usage text --help prints, and the one line --version prints.
std::string usagetext();
std::string versiontext();

// The text to print when the first argument is exactly "--help" or
// "--version"; nothing otherwise. Every other first argument but "--open"
// is the library suffix, used unchanged ("-h" and "--HELP" included).
std::optional<std::string> infoanswer(const std::vector<std::string>& args);
