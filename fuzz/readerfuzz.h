// The design reader of --open under arbitrary bytes: what one input must
// not do (crash, hang, hand back a design the records cannot hold), and
// seeds made by the generators themselves.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Read one input; aborts with a message when the result breaks a rule.
void readerone(const std::uint8_t* data, std::size_t size);
// Every program and window block the generators write for the test designs.
std::vector<std::string> readerseeds();
