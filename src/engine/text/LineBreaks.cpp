#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <memory>
#include <string>

namespace vorne {
namespace {

bool LanguageIs(std::string_view locale, std::string_view language) {
  return icu::Locale(std::string(locale).c_str()).getLanguage() == language;
}

/// Japanese reads badly when it breaks inside a word, which its rules otherwise allow between almost any two
/// characters.
std::string IcuLocaleOf(std::string_view locale) {
  std::string name(locale);
  return LanguageIs(locale, "ja") ? name + "@lw=phrase" : name;
}

bool IsChinese(std::string_view locale) { return LanguageIs(locale, "zh"); }

/// Making an iterator reads its rules, and for Japanese a whole dictionary, so each thread keeps the last
/// one of each kind.
template <icu::BreakIterator* (*Make)(const icu::Locale&, UErrorCode&)>
icu::BreakIterator& Cached(std::string_view locale, std::string (*icuLocaleOf)(std::string_view),
                           const char* what) {
  thread_local std::string madeFor;
  thread_local std::unique_ptr<icu::BreakIterator> iterator;
  if (!iterator || madeFor != locale) {
    UErrorCode status = U_ZERO_ERROR;
    iterator.reset(Make(icu::Locale(icuLocaleOf(locale).c_str()), status));
    if (U_FAILURE(status) || !iterator)
      throw std::runtime_error(std::string("ICU cannot ") + what + ": " + u_errorName(status));
    madeFor = locale;
  }
  return *iterator;
}

icu::BreakIterator& IteratorFor(std::string_view locale) {
  return Cached<&icu::BreakIterator::createLineInstance>(locale, &IcuLocaleOf, "break lines");
}

icu::BreakIterator& WordIteratorFor(std::string_view locale) {
  return Cached<&icu::BreakIterator::createWordInstance>(
      locale, [](std::string_view name) { return std::string(name); }, "find words");
}

/// Where `iterator` puts its boundaries in `text`, by character.
std::vector<bool> Boundaries(std::u32string_view text, icu::BreakIterator& iterator) {
  std::vector<bool> boundaries(text.size(), false);
  if (text.empty()) return boundaries;
  // ICU counts in UTF-16 units, so each unit remembers its character.
  icu::UnicodeString units;
  std::vector<std::size_t> characterAt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    units.append(static_cast<UChar32>(text[i]));
    characterAt.resize(static_cast<std::size_t>(units.length()), i);
  }
  characterAt.push_back(text.size());
  iterator.setText(units);
  for (std::int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next()) {
    const std::size_t character = characterAt[static_cast<std::size_t>(at)];
    if (character < text.size()) boundaries[character] = true;
  }
  return boundaries;
}

std::string& ChosenLocale() {
  static std::string locale;
  return locale;
}

}  // namespace

void SetLineBreakLocale(std::string_view locale) { ChosenLocale() = locale; }

std::vector<bool> LocaleBreaks(std::u32string_view text, std::string_view locale) {
  return Boundaries(text, IteratorFor(locale));
}

std::vector<bool> WordEnds(std::u32string_view text) {
  if (!IsChinese(ChosenLocale())) return std::vector<bool>(text.size(), true);
  return Boundaries(text, WordIteratorFor(ChosenLocale()));
}

std::vector<bool> LineBreaks(std::u32string_view text) {
  std::vector<bool> breaks = LocaleBreaks(text, ChosenLocale());
  const bool chinese = IsChinese(ChosenLocale());
  for (std::size_t i = 1; i < text.size(); ++i) {
    // The rules break Korean between any two syllables, but it reads better with its words whole.
    const bool inKoreanWord = !IsBlank(text[i - 1]) && (IsHangul(text[i - 1]) || IsHangul(text[i]));
    // The possessive particle belongs to the words before it, and a Chinese line never begins with it.
    const bool beforeParticle = chinese && text[i] == U'的';
    if (inKoreanWord || beforeParticle || PartsNumberFromUnit(text, i)) breaks[i] = false;
  }
  return breaks;
}

bool PartsNumberFromUnit(std::u32string_view text, std::size_t at) {
  if (at == 0 || at >= text.size() || !u_hasBinaryProperty(static_cast<UChar32>(text[at]), UCHAR_IDEOGRAPHIC))
    return false;
  std::size_t before = at;
  while (before > 0 && IsBlank(text[before - 1])) --before;
  return before > 0 && u_isdigit(static_cast<UChar32>(text[before - 1]));
}

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000' || code == U'\n'; }

bool IsHangul(char32_t code) { return code >= 0xac00 && code <= 0xd7a3; }

bool IsLetter(char32_t code) { return u_isalnum(static_cast<UChar32>(code)); }

bool IsLetterOrSign(char32_t code) {
  const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(code)));
  return IsLetter(code) || type == U_MATH_SYMBOL || type == U_CURRENCY_SYMBOL;
}

}  // namespace vorne
