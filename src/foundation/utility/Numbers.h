#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, the same under every locale unless a language is asked for, and sums that cannot
// wrap.
namespace vorne {

/// The nearest int.
constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

/// Points of damage from a product of the tables' numbers: cut toward zero, and held inside an int.
constexpr int SaturateToInt(double value) {
  if (!(value == value)) return 0;
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

/// For currencies and counters: `data._coin(SaturatingAdd(data._coin(), reward))`.
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

/// How a language writes a number: its decimal mark, and what stands between groups of three digits.
struct NumberMarks {
  char decimal = '.';
  std::string_view thousands = ",";
};

/// For a locale such as "de" or "pt_BR", or a column of the text sheet such as "FR". With none, English's.
NumberMarks NumberMarksOf(std::string_view language);

/// The general number format: up to seven significant digits, no trailing zeros and no grouping of thousands.
/// The decimal mark is the one `language` writes ("de", "pt_BR", "FR": a comma); with no language, as in the
/// saved files, it is the point, which every locale reads back.
std::string GeneralNumber(double value, std::string_view language = {});

/// A whole number, perhaps signed and between blanks. One too large for an int saturates.
std::optional<int> ParseWhole(std::string_view text);

/// A finite number whose decimal mark is a point or a comma.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace vorne
