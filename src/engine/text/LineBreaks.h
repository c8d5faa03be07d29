#pragma once

#include <string_view>
#include <vector>

namespace vorne {

/// Whose rules lines break by: a locale such as "ja", "zh_TW" or "de". Until one is set, the rules that are
/// the same in every language.
void SetLineBreakLocale(std::string_view locale);

/// Where a line may break in that locale, and where the game allows it: `result[i]` says whether it may break
/// before character `i` of `text`.
std::vector<bool> LineBreaks(std::u32string_view text);

/// Where a word of the chosen locale ends, by ICU's dictionary: for Chinese, whose lines may break between
/// any two characters but read better with words such as 命中 whole. `result[i]` says whether a word ends
/// before character `i`; in other locales, every place does.
std::vector<bool> WordEnds(std::u32string_view text);

/// Where the locale's own rules would allow a line to break, with none of the game's on top. Japanese breaks
/// between phrases.
std::vector<bool> LocaleBreaks(std::u32string_view text, std::string_view locale);

/// A line that began at `at` would part a number from the measure word or unit after it, as in "-3 次".
bool PartsNumberFromUnit(std::u32string_view text, std::size_t at);

/// A space that a line drops where it breaks: a space, an ideographic space or a written line break.
bool IsBlank(char32_t code);

/// A syllable of Korean's alphabet.
bool IsHangul(char32_t code);

/// A letter or a digit.
bool IsLetter(char32_t code);

/// A letter, a digit, or a sign that is read as a word, as in "+5%". A wrapped text's last line needs two
/// of them, or it looks stranded.
bool IsLetterOrSign(char32_t code);

}  // namespace vorne
