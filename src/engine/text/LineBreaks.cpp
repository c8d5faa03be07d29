#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <string>

namespace vorne {
namespace {

std::string LanguageOf(std::string_view locale) {
  return icu::Locale(std::string(locale).c_str()).getLanguage();
}

bool LanguageIs(std::string_view locale, std::string_view language) { return LanguageOf(locale) == language; }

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

/// Words written in one string with spaces between them, split once.
class WordList {
 public:
  explicit WordList(std::u32string_view list) {
    for (std::size_t from = 0; from < list.size();) {
      const std::size_t to = std::min(list.find(U' ', from), list.size());
      _words.push_back(list.substr(from, to - from));
      from = to + 1;
    }
  }

  bool Has(std::u32string_view word) const { return std::ranges::find(_words, word) != _words.end(); }

  /// Which of the words, if any, `text` ends with.
  std::u32string_view EndOf(std::u32string_view text) const {
    const auto found =
        std::ranges::find_if(_words, [&](std::u32string_view word) { return text.ends_with(word); });
    return found == _words.end() ? std::u32string_view() : *found;
  }

 private:
  std::vector<std::u32string_view> _words;
};

/// The words that a typesetter of the language keeps with the word after them: its articles and determiners
/// and its shortest prepositions and conjunctions. A word of one letter stays with the next in every language
/// that spaces its words, and English needs no more: it ends a line with "the" or "of" as freely as with any.
const WordList* ShortWordsOf(std::string_view language) {
  static const std::pair<std::string_view, WordList> kShortWords[] = {
      // Not "an", "auf", "aus", "mit" or "um", which also end a sentence as the particle of a verb: "Sieh dir
      // das an". Nor "einem", which would hold "Mich mit / einem Spezialschuss / betäuben?" to four lines of
      // a balloon that three hold. Possessives part as freely as the nouns they lead, or "100 % / de tu
      // ataque" would be one word too long for the narrow boxes.
      {"de", WordList(U"der die das den dem des ein eine einen einer eines jeder jede jedes jeden jedem "
                      U"kein keine und oder bei zu zum zur im am in von vom für")},
      {"fr", WordList(U"le la les de des du au aux un une et ou ni à en ne par sur ce ces")},
      {"es", WordList(U"el la los las de del al y e o u ni a en un una con por sin")},
      {"pt",
       WordList(U"o a os as de do da dos das e ou em um uma no na nos nas com ao aos à às por sem num")},
      {"it",
       WordList(U"il lo la i gli le un uno una di del dei da dal a ad al ai e ed o in nel con col per su "
                U"sul tra fra")},
      {"ru", WordList(U"в во на за со с к ко о об у и а но по от до не ни из без для при")},
      // Turkish puts its cases after the noun, so only its article, determiners and conjunctions lead.
      {"tr", WordList(U"bir bu şu her ve ile ya")},
  };
  const auto found = std::ranges::find(kShortWords, language, [](const auto& each) { return each.first; });
  return found == std::end(kShortWords) ? nullptr : &found->second;
}

/// Korean's bound nouns, which lean on the word before them: 할 수, 본 적.
const WordList& KoreanBoundNouns() {
  static const WordList list(U"수 것 줄 적 뿐 듯 척 채");
  return list;
}

/// The particles that a Korean noun takes: 수가, 것을, 적이.
const WordList& KoreanParticles() {
  static const WordList list(U"가 이 을 를 은 는 도 만 에 의 이다 입니다");
  return list;
}

/// Japanese conjunctions that open the clause after them, so a line does not end with one: だが goes with
/// 生きている.
const WordList& JapaneseConjunctions() {
  static const WordList list(U"だが しかし でも だから そして けれど けど ところが");
  return list;
}

/// The particles that end a Japanese clause with no mark after them: 揃えば, 地点から.
const WordList& JapaneseClauseEnds() {
  static const WordList list(U"ば から ので のに けれど けど ても ながら たら なら");
  return list;
}

/// A Korean bound noun, bare or with its particle, and with any mark after it: 수, 수가, 것을.
bool IsKoreanBoundNoun(std::u32string_view word) {
  while (!word.empty() && u_ispunct(static_cast<UChar32>(word.back()))) word.remove_suffix(1);
  return !word.empty() && KoreanBoundNouns().Has(word.substr(0, 1)) &&
         (word.size() == 1 || KoreanParticles().Has(word.substr(1)));
}

std::u32string Lowered(std::u32string_view word) {
  std::u32string lowered;
  for (const char32_t code : word) lowered += static_cast<char32_t>(u_tolower(static_cast<UChar32>(code)));
  return lowered;
}

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

bool IsHyphen(char32_t code) { return code == U'-' || code == U'\u2010'; }

bool IsMinus(char32_t code) { return code == U'-' || code == U'\u2212'; }

/// The units that a number keeps after a no-break space, as one word with it: "20 %", "1,5 s".
const WordList& Units() {
  static const WordList list(U"% s ms min h m km /s");
  return list;
}

/// The endings of an ordinal written with letters, the longer before the shorter they end with: "125e",
/// "1re", "125º", "125-й", "1st".
const WordList& OrdinalEndings() {
  static const WordList list(U"ème re er e º ª -го -му -й -я -е -м -х st nd rd th");
  return list;
}

/// The languages that write an ordinal with a dot after its digits: Turkish "75. düşmandan", German "75.
/// Mal".
bool WritesOrdinalDots(std::string_view language) { return language == "tr" || language == "de"; }

/// Digits and the signs around them, as "75.", "-3", "×1,15", "100%", "20 %" or "125e", that a line does
/// not part from the word `after` them. A dot after the digits is an ordinal's only in the languages that
/// write one so, and only on a number with no sign before a word that does not open a sentence: "+2. Cada
/// uno" ends one sentence and begins another.
bool IsBareNumber(std::u32string_view word, std::u32string_view after, std::string_view language) {
  constexpr std::u32string_view kSigns = U"%×";
  const std::size_t space = word.find_last_of(U"\u00a0\u202f");
  if (space != word.npos && Units().Has(word.substr(space + 1))) word = word.substr(0, space);
  if (const std::u32string_view ending = OrdinalEndings().EndOf(word);
      !ending.empty() && word.size() > ending.size() && IsDigit(word[word.size() - ending.size() - 1]))
    word.remove_suffix(ending.size());
  if (!word.empty() && word.back() == U'.') {
    const bool signed_ = word.find_first_of(U"+-−×%") != word.npos;
    const bool opensASentence = !after.empty() && u_isupper(static_cast<UChar32>(after.front()));
    if (!WritesOrdinalDots(language) || signed_ || (opensASentence && language != "de")) return false;
    word.remove_suffix(1);
  }
  const bool letters =
      std::ranges::any_of(word, [](char32_t code) { return u_isalpha(static_cast<UChar32>(code)) != 0; });
  const std::size_t last =
      !word.empty() && kSigns.find(word.back()) != kSigns.npos ? word.size() - 1 : word.size();
  return !letters && last > 0 && IsDigit(word[last - 1]);
}

/// The part of a word after an elision's apostrophe, as "au" in "jusqu'au", or the word itself.
std::u32string_view AfterElision(std::u32string_view word) {
  const std::size_t mark = word.find_last_of(U"'\u2019");
  return mark == std::u32string_view::npos ? word : word.substr(mark + 1);
}

/// The marks that close a quotation or a bracket, which may follow a sentence's own mark.
bool ClosesAQuote(char32_t code) {
  const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(code)));
  return type == U_END_PUNCTUATION || type == U_FINAL_PUNCTUATION || code == U'"';
}

/// Ends with ". ! ?" or their wide forms, before any closing quotes: "tot.", "sie.«".
bool EndsASentence(std::u32string_view word) {
  constexpr std::u32string_view kSentenceEnds = U".!?。！？";
  while (!word.empty() && (ClosesAQuote(word.back()) || HoldsTogether(word.back()))) word.remove_suffix(1);
  return !word.empty() && kSentenceEnds.find(word.back()) != kSentenceEnds.npos;
}

/// Ends a sentence or a clause, or pauses: after it a line may begin anew.
bool EndsAPhrase(std::u32string_view word) {
  constexpr std::u32string_view kPauses = U",;:…—–、，；：";
  return EndsASentence(word) || (!word.empty() && kPauses.find(word.back()) != kPauses.npos);
}

/// How many words of its sentence `text` holds before character `end`: back to the last sentence's end or
/// the paragraph's start.
std::size_t WordsBefore(std::u32string_view text, std::size_t end) {
  std::size_t words = 0;
  for (std::size_t at = end; at > 0;) {
    const std::size_t begin = text.substr(0, at).find_last_of(U" \u3000\n");
    const std::u32string_view word =
        text.substr(begin == text.npos ? 0 : begin + 1, at - (begin == text.npos ? 0 : begin + 1));
    if (!word.empty() && EndsASentence(word)) break;
    words += word.empty() ? 0 : 1;
    if (begin == text.npos || text[begin] == U'\n') break;
    at = begin;
  }
  return words;
}

/// The word, up to the blanks on either side, that holds character `at`.
std::u32string_view WordAround(std::u32string_view text, std::size_t at) {
  std::size_t begin = at;
  while (begin > 0 && !IsBlank(text[begin - 1])) --begin;
  std::size_t end = at;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return text.substr(begin, end - begin);
}

const char* ForbiddenIn(std::u32string_view text, std::size_t at, std::string_view language) {
  if (at == 0 || at >= text.size()) return nullptr;
  if (PartsNumberFromUnit(text, at)) return "parts a number from its unit";
  if (IsMinus(text[at]) && at + 1 < text.size() && IsDigit(text[at + 1]))
    return "opens a line with a minus sign";
  if (IsHyphen(text[at - 1]) && !IsBlank(text[at])) {
    constexpr std::size_t kShortCompound = 12;
    if (WordAround(text, at - 1).size() <= kShortCompound) return "splits a short compound at its hyphen";
  }
  const std::size_t conjunction =
      language == "ja" ? JapaneseConjunctions().EndOf(text.substr(0, at)).size() : 0;
  if (conjunction > 0) {
    // Only where it opens a clause: 誰でも ends in でも too.
    const std::size_t opens = at - conjunction;
    if (opens == 0 || u_ispunct(static_cast<UChar32>(text[opens - 1])) || IsBlank(text[opens - 1]))
      return "ends a line with the conjunction that opens the next clause";
  }

  // The rest are about the word before a space and the word after it.
  std::size_t end = at;
  while (end > 0 && IsBlank(text[end - 1])) --end;
  if (end == at || end == 0 || IsBlank(text[at])) return nullptr;
  const std::u32string_view before = WordAround(text, end - 1);
  const std::u32string_view after = WordAround(text, at);
  if (IsBareNumber(before, after, language)) return "parts a number from the word after it";
  if (language == "ko" && IsKoreanBoundNoun(after)) return "parts a bound noun from the word before it";
  const bool oneLetter = before.size() == 1 && u_isalpha(static_cast<UChar32>(before[0])) &&
                         !IsWideScript(before[0]) && !(language == "ko" && KoreanBoundNouns().Has(before));
  const WordList* shortWords = ShortWordsOf(language);
  if (oneLetter || (shortWords && shortWords->Has(Lowered(AfterElision(before)))))
    return "parts a short word from the word after it";
  return nullptr;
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

std::vector<bool> LineBreaks(std::u32string_view text, bool keepTogether) {
  std::vector<bool> breaks = LocaleBreaks(text, ChosenLocale());
  const std::string language = LanguageOf(ChosenLocale());
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!breaks[i]) continue;
    // The rules break Korean between any two syllables, but it reads better with its words whole.
    const bool inKoreanWord = !IsBlank(text[i - 1]) && (IsHangul(text[i - 1]) || IsHangul(text[i]));
    // The possessive particle belongs to the words before it, and a Chinese line never begins with it.
    const bool beforeParticle = language == "zh" && text[i] == U'的';
    const bool forbidden =
        keepTogether ? ForbiddenIn(text, i, language) != nullptr : PartsNumberFromUnit(text, i);
    if (inKoreanWord || beforeParticle || forbidden) breaks[i] = false;
  }
  return breaks;
}

const char* ForbiddenBreak(std::u32string_view text, std::size_t at, std::string_view locale) {
  return ForbiddenIn(text, at, LanguageOf(locale));
}

bool BreaksBetweenPhrases() { return LanguageIs(ChosenLocale(), "ja"); }

std::vector<bool> ClauseEnds(std::u32string_view text) { return ClauseEnds(text, ChosenLocale()); }

std::vector<bool> ClauseEnds(std::u32string_view text, std::string_view locale) {
  std::vector<bool> ends(text.size(), false);
  if (LanguageOf(locale) != "ja") return ends;
  for (std::size_t i = 1; i < text.size(); ++i)
    ends[i] = !JapaneseClauseEnds().EndOf(text.substr(0, i)).empty();
  return ends;
}

bool PartsNumberFromUnit(std::u32string_view text, std::size_t at) {
  // Japanese puts its particles after a number too: "100%を", "75の".
  if (at == 0 || at >= text.size() || !IsWideScript(text[at]) || !u_isalpha(static_cast<UChar32>(text[at])))
    return false;
  std::size_t before = at;
  while (before > 0 && IsBlank(text[before - 1])) --before;
  if (before > 0 && (text[before - 1] == U'%' || text[before - 1] == U'％')) --before;
  return before > 0 && u_isdigit(static_cast<UChar32>(text[before - 1]));
}

bool IsLoneWord(std::u32string_view line, std::u32string_view before) {
  constexpr std::u32string_view kSentenceEnds = U".!?。！？";
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  const bool afterASpace = !before.empty() && IsBlank(before.back());
  while (!before.empty() && IsBlank(before.back())) before.remove_suffix(1);
  if (line.empty() || before.empty() || IsWideScript(line.front())) return false;
  // A quotation, as "« Non »", stands on its own as a sentence does.
  const auto opens = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(line.front())));
  if (opens == U_START_PUNCTUATION || opens == U_INITIAL_PUNCTUATION) return false;
  // A number that ends its sentence stands on its own, as the value after its label: "Chance de critique /
  // +12 %.", "Escudos iniciales / +2. Cada uno".
  const std::size_t blank = std::ranges::find_if(line, IsBlank) - line.begin();
  const std::u32string_view head = line.substr(0, blank);
  const std::size_t sign = head.find_first_not_of(U"+-−×%");
  if (sign != head.npos && IsDigit(head[sign]) && EndsASentence(head)) return false;
  if (blank == line.size()) return kSentenceEnds.find(before.back()) == kSentenceEnds.npos;
  // The last word of a sentence of several, on a line of the next sentence: "erwachte / sie. Niemals!".
  return afterASpace && EndsASentence(head) && !EndsAPhrase(before) &&
         WordsBefore(before, before.size()) >= 2;
}

bool IsLoneFirstWord(std::u32string_view line, std::u32string_view rest) {
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
  // Several words, not a word and a mark: "Bien / joué !" is two words, "Treffer +12 %." two as well.
  std::size_t words = 0;
  for (std::size_t at = 0; at < rest.size(); ++at)
    words += IsLetterOrSign(rest[at]) && (at == 0 || IsBlank(rest[at - 1])) ? 1 : 0;
  if (words < 2 || !EndsASentence(rest)) return false;
  // As a word after a sentence's end would be, but for one that ends a sentence or pauses itself ("Dieb. /
  // Der Berg vergisst nicht."). An abbreviation is bound to its word in the sheet ("Krit.\u00a0Treffer").
  return !line.empty() && IsLoneWord(line, U"-") && !EndsAPhrase(line);
}

bool HoldsTogether(char32_t code) { return code == U'\u00a0' || code == U'\u202f' || code == U'\u2060'; }

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000' || code == U'\n'; }

bool IsHangul(char32_t code) { return code >= 0xac00 && code <= 0xd7a3; }

bool IsWideScript(char32_t code) { return code >= 0x2e80 && !IsHangul(code); }

bool IsLetter(char32_t code) { return u_isalnum(static_cast<UChar32>(code)); }

bool IsLetterOrSign(char32_t code) {
  const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(code)));
  return IsLetter(code) || type == U_MATH_SYMBOL || type == U_CURRENCY_SYMBOL;
}

}  // namespace vorne
