#pragma once

#include <functional>
#include <string>

#include "playtest/Words.h"

namespace vorne::playtest {

class Driver;

/// Something that a journey expects or waits for.
struct Condition {
  std::function<bool(Driver&)> holds;
  /// What there is in its place, for the message when it does not hold.
  std::function<std::string(Driver&)> actual;
};

/// Takes `visible NODE`, `hidden NODE`, `reachable NODE` or `PROBE [ARGUMENT] [OPERATOR] VALUE` off the line.
Condition ReadCondition(Words& words);

}  // namespace vorne::playtest
