#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/KeyedText.h"
#include "foundation/utility/Numbers.h"

namespace vorne {

/// A fraction in the general number format, with the decimal mark of the player's language: "12.5" in
/// English, "12,5" in German.
std::string LocalNumber(double value);

/// A value for a text's placeholder. Fractions are written as the player's language writes them.
struct TextArgument {
  TextArgument(std::integral auto value) : text(std::to_string(value)) {}
  TextArgument(std::floating_point auto value) : text(LocalNumber(value)) {}
  TextArgument(std::convertible_to<std::string_view> auto const& value) : text(std::string_view(value)) {}

  std::string text;
};

/// Puts the arguments in the places "{0}", "{1}" and so on. "{0:00}" pads with zeros; any other brace stays.
std::string FillPlaceholders(std::string_view pattern, const std::vector<TextArgument>& arguments);

template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
  return FillPlaceholders(pattern, {TextArgument(arguments)...});
}

/// The text of a key in the player's language, which remembers the key. A missing key logs an error and gives
/// the empty text.
KeyedText LocalText(std::string_view key);

/// The same, with its placeholders filled: `LocalText("TEXT_GET_GOLD", 250)`.
template <class... Arguments>
KeyedText LocalText(std::string_view key, const Arguments&... arguments) {
  return {FormatText(LocalText(key), arguments...), std::string(key)};
}

}  // namespace vorne
