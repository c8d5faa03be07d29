#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/ParseExactly.h"

namespace vorne::playtest {

template <class Number>
Number Parse(std::string_view text) {
  if (const auto number = ParseExactly<Number>(text)) return *number;
  throw std::runtime_error("\"" + std::string(text) + "\" is not the number that is needed here");
}

/// "on" or "off".
bool ParseSwitch(std::string_view text);

/// One line of a journey, taken word by word. Quotes hold a word with spaces together, and # begins a
/// comment.
class Words {
 public:
  explicit Words(const std::string& line);

  bool Empty() const { return _words.empty(); }
  /// Throws, saying that `what` is missing, at the end of the line.
  std::string Take(std::string_view what);
  /// Takes the next word if it is that one.
  bool Accept(std::string_view word);

 private:
  std::deque<std::string> _words;
};

}  // namespace vorne::playtest
