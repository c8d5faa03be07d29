#pragma once

#include <string_view>
#include <vector>

namespace vorne {

/// Whose rules lines break by: a locale such as "ja", "zh_TW" or "de". Until one is set, the rules that are
/// the same in every language.
void SetLineBreakLocale(std::string_view locale);

/// Where a line may break in that locale, and where the game allows it: `result[i]` says whether it may break
/// before character `i` of `text`. Without `keepTogether`, the game's rules that only keep words together
/// (`ForbiddenBreak`) are left out, for a box too narrow for them.
std::vector<bool> LineBreaks(std::u32string_view text, bool keepTogether = true);

/// Where a word of the chosen locale ends, by ICU's dictionary: for Chinese, whose lines may break between
/// any two characters but read better with words such as 命中 whole. `result[i]` says whether a word ends
/// before character `i`; in other locales, every place does.
std::vector<bool> WordEnds(std::u32string_view text);

/// Where the locale's own rules would allow a line to break, with none of the game's on top. Japanese breaks
/// between phrases.
std::vector<bool> LocaleBreaks(std::u32string_view text, std::string_view locale);

/// A line that began at `at` would part a number from the measure word or unit after it, as in "-3 次".
bool PartsNumberFromUnit(std::u32string_view text, std::size_t at);

/// Why the game's rules keep a line of `locale` from beginning at character `at` of `text`, or null where
/// they let it: a short word or a number parted from the word after it, a short compound split at its
/// hyphen, a line that opens with a minus sign. They only take away breaks that the locale's own rules allow.
const char* ForbiddenBreak(std::u32string_view text, std::size_t at, std::string_view locale);

/// The chosen locale breaks lines only between phrases, as Japanese does: a phrase is as whole as a word.
bool BreaksBetweenPhrases();

/// Where a clause of the chosen locale ends without a mark: `result[i]` says whether one ends before
/// character `i`, as after the Japanese 揃えば or 地点から. A line reads best when it ends there.
std::vector<bool> ClauseEnds(std::u32string_view text);
/// The same in `locale`.
std::vector<bool> ClauseEnds(std::u32string_view text, std::string_view locale);

/// A line of a single word, in a script that spaces its words, that would look left on its own after the text
/// `before` it, unless that text ends a sentence (". ! ? 。！？"; an ellipsis only pauses) or the line is a
/// quotation of its own ("« Non »") or a number that ends its sentence, the value after its label ("Chance de
/// critique / +12 %."); or a line that opens with the last word of a sentence begun two words or more before
/// it ("erwachte / sie. Niemals!"). The layout and the check both ask this, so they agree on what a lone word
/// is.
bool IsLoneWord(std::u32string_view line, std::u32string_view before);

/// A paragraph's first line of a single word, in a script that spaces its words, over the `rest` of a
/// sentence of several: "Cada / acierto aleja la oscuridad.". One that ends a sentence or pauses, as
/// "Elise…", stands on its own, and a name, which ends with no mark, breaks best after its head: "Calle / de
/// las campanas mudas".
bool IsLoneFirstWord(std::u32string_view line, std::u32string_view rest);

/// A space that holds the words on either side together, as French puts before "!" and inside « ».
bool HoldsTogether(char32_t code);

/// A space that a line drops where it breaks: a space, an ideographic space or a written line break.
bool IsBlank(char32_t code);

/// A syllable of Korean's alphabet.
bool IsHangul(char32_t code);

/// A character of the scripts that do not space their words, in which each is a syllable or a word.
bool IsWideScript(char32_t code);

/// A letter or a digit.
bool IsLetter(char32_t code);

/// A letter, a digit, or a sign that is read as a word, as in "+5%". A wrapped text's last line needs two
/// of them, or it looks stranded.
bool IsLetterOrSign(char32_t code);

}  // namespace vorne
