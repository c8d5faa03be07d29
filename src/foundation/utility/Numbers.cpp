/*
 * Turns numbers into text and back through fmt and from_chars, which ignore the global locale, so
 * a language changes only the marks that are asked for by name.
 */
#include "foundation/utility/Numbers.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace vorne {
namespace {

/// Strips what from_chars does not accept: the blanks around a number, and its plus sign.
std::string_view Bare(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return "";
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // "+-5" keeps its plus and is refused later, where stripping it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

}  // namespace

NumberMarks NumberMarksOf(std::string_view language) {
  // "pt_BR" becomes "pt" and "FR" becomes "fr". Without a separator the whole code is kept.
  std::string code(language.substr(0, language.find_first_of("_-.@")));
  std::ranges::transform(code, code.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // English, Japanese, Korean and Chinese keep English's marks. French, Spanish and Russian part the
  // thousands with a space that no line breaks at.
  constexpr std::string_view kNoBreakSpace = "\u00a0";
  static constexpr std::pair<std::string_view, NumberMarks> kMarks[] = {
      {"de", {',', "."}},          {"it", {',', "."}},           {"pt", {',', "."}},
      {"tr", {',', "."}},          {"es", {',', kNoBreakSpace}}, {"fr", {',', kNoBreakSpace}},
      {"ru", {',', kNoBreakSpace}}};
  const auto found = std::ranges::find(kMarks, code, &std::pair<std::string_view, NumberMarks>::first);
  return found == std::end(kMarks) ? NumberMarks{} : found->second;
}

std::string GeneralNumber(double value, std::string_view language) {
  // Zero is handled apart because negative zero would print as "-0". Otherwise 1234.50 gives
  // "1234.5", and 12345678 gives "1.234568E+07".
  std::string text = value == 0 ? "0" : fmt::format("{:.7G}", value);
  std::ranges::replace(text, '.', NumberMarksOf(language).decimal);
  return text;
}

std::optional<int> ParseWhole(std::string_view text) {
  text = Bare(text);
  const char* last = text.data() + text.size();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The whole text must be used up, so "12a" is no number. On overflow `end` still stands behind
  // the last digit, so this holds for huge numbers too.
  if (end != last || error == std::errc::invalid_argument) return std::nullopt;
  if (error == std::errc::result_out_of_range) return text.starts_with('-') ? INT_MIN : INT_MAX;
  return value;
}

std::optional<double> ParseNumber(std::string_view text) {
  std::string digits(Bare(text));
  // "1,5" reads as 1.5 and "1,234" as 1.234, for no grouping is known here. "1.234,5" gets two
  // points and is refused.
  std::ranges::replace(digits, ',', '.');
  const char* last = digits.data() + digits.size();
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, value);
  // from_chars also accepts "inf" and "nan", which isfinite turns away.
  if (end != last || error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace vorne
