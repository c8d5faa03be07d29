#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vorne {

/// The number that the whole text is, read the same under every locale: no blanks, no plus sign and nothing
/// after it. For what a person types, where "12x" is a mistake to point out and not 12.
template <class Number>
std::optional<Number> ParseExactly(std::string_view text) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace vorne
