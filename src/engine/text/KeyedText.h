#pragma once

#include <string>

namespace vorne {

/// A text, and the key of the text sheet that it was looked up by, if it was. A label that is given one can
/// say where its words came from.
struct KeyedText : std::string {
  KeyedText() = default;
  KeyedText(std::string text, std::string textKey = {})
      : std::string(std::move(text)), key(std::move(textKey)) {}
  KeyedText(const char* text) : std::string(text) {}

  std::string key;
};

}  // namespace vorne
