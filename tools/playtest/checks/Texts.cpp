/*
 * Checks the text sheet, the numbers that labels draw and the names of texts and sounds in the
 * source code. Numbers run through most of it: NumeralOf builds a pattern from a language's marks,
 * StatedNumbers reads a text's values with it, and Says looks for the value that the English or a
 * table gives. NumberMarkFaults and DrawnNumberFaults return their complaints for the caller to
 * report, while the other checks log theirs. The game's tables must be loaded first, since the
 * names built from numbers take their counts from them.
 */
#include <fmt/core.h>

#include <functional>
#include <regex>
#include <set>

#include "battle/flow/GameManager.h"
#include "engine/audio/SoundPack.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/text/LocalTextData.h"
#include "foundation/utility/Numbers.h"
#include "foundation/utility/ZQStringParser.h"
#include "playtest/Setup.h"
#include "playtest/Words.h"
#include "playtest/checks/Checks.h"

namespace vorne::playtest {
namespace {

// A multiset compares how often each match occurs but not where: "{0} of {1}" equals "{1} of {0}",
// while "{0} {0}" differs from "{0}". The matches are copied out, so `text` may be a temporary.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 0) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), {}};
}

/// French writes a space before ; : ! ? and » and after «, and it must be a no-break one, or a line could
/// begin with the mark.
void CheckFrenchSpaces(std::u32string_view text, const std::function<void(std::string_view)>& complain) {
  constexpr std::u32string_view kAfterSpace = U";:!?»";
  const auto holds = [](char32_t code) { return code == U'\u00a0' || code == U'\u202f'; };
  for (size_t at = 0; at < text.size(); ++at) {
    // A mark at the very start of the text has nothing before it and counts as unspaced.
    const bool closes = kAfterSpace.find(text[at]) != kAfterSpace.npos;
    // "?!" takes one space before the pair.
    const bool spaced = at > 0 && (holds(text[at - 1]) || text[at - 1] == U'!' || text[at - 1] == U'?');
    // Likewise a « that ends the text fails, as no space can follow it.
    const bool opened = text[at] != U'«' || (at + 1 < text.size() && holds(text[at + 1]));
    if ((closes && !spaced) || !opened)
      complain(
          fmt::format("wants a no-break space at \"{}\"", EncodeUtf8(text.substr(at > 0 ? at - 1 : 0, 3))));
  }
}

std::vector<double> StatedNumbers(const std::string& text, std::string_view column);

void CheckCell(const TableRow& row, std::string_view column) {
  static const std::regex placeholder(R"(\{\d+\})");
  const std::string key(row.Text("ID")), text(row.Text(column));
  const auto complain = [&](std::string_view what) {
    Log::Error(fmt::format("{} in {} {}", key, column, what));
  };
  // The one fault that ends the check, since an empty cell would only set off others; the rest are
  // all reported together.
  if (text.empty()) return complain("is missing");
  if (Matches(text, placeholder) != Matches(std::string(row.Text("en_US")), placeholder)) {
    complain("has other placeholders than the English");
  }
  const std::u32string codes = DecodeUtf8(text);
  for (const char32_t code : codes) {
    if (!Fonts::Covers(code))
      complain(fmt::format("needs U+{:04X}, which no font has", static_cast<unsigned>(code)));
  }
  if (column == "FR") CheckFrenchSpaces(codes, complain);
  // Looks for an unbroken run of digits: "1000" passes and "10000" does not, while "10,000" holds
  // only runs of two and three.
  static const std::regex ungrouped(R"(\d{5,})");
  if (std::regex_search(text, ungrouped)) complain("writes a number of five digits without grouping them");
  const std::string english(row.Text("en_US"));
  for (const std::string& fault : NumberMarkFaults(text, column, column == "en_US" ? nullptr : &english))
    complain(fault);
}

/// The names that the code builds from a number or a word.
std::set<std::string> ComputedNames() {
  const int waves = static_cast<int>(Data()._stageSplit.size());
  // Each pattern stands for the numbers from 1 up to its count: with three waves there are three
  // stage names, but boss dialogues for 1 and 2 only.
  const std::pair<const char*, int> numbered[] = {
      {"TEXT_STAGE{}_NAME", waves},   {"TEXT_DIALOGUE_PLAYER_{}", waves}, {"TEXT_DIALOGUE_BOSS{}", waves - 1},
      {"TEXT_DIALOGUE_ENDING_{}", 4}, {"TEXT_BOSS_NAME_{}", kThemeCount}, {"SFX_boss{}", kLastTheme},
      {"SFX_BulletBodyStrike{}", 3}};
  std::set<std::string> names{"TEXT_STAT_ATK", "TEXT_STAT_SPD", "TEXT_STAT_DEF"};
  // The pattern is not known at compile time, where fmt checks its formats, so it has to pass
  // through fmt::runtime.
  for (const auto& [pattern, count] : numbered) {
    for (int i = 1; i <= count; ++i) names.insert(fmt::format(fmt::runtime(pattern), i));
  }
  return names;
}

/// A skill's amount in the unit that its description uses.
float StatedAmount(const PassiveData& skill) {
  using enum E::PASSIVETYPE;
  // An amount of 0.2 is stated as 1.2 for DEFENCE and as 20 by default, where the sign is dropped
  // too: -0.15 gives 15. A new type falls to the default, so one whose text gives the plain amount
  // needs a case here.
  switch (skill._type) {
    case DEFENCE: return 1 + skill._amount;
    case JUSTGUARD:
    case RELOAD:
    case SPEEDAFTERJUST:
    case SHIELD: return skill._amount;
    default: return std::abs(skill._amount) * 100;
  }
}

// Without this a "." used as a mark would match any character.
std::string EscapedForRegex(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

/// A number as the language writes it, with its thousands grouped or not: the whole part, then the decimals.
std::string NumeralOf(const NumberMarks& marks) {
  // The grouped form stands first because the first alternative that matches wins: otherwise
  // "10,000" in English would stop at "10". There "10,000.5" gives "10,000" as group 1 and "5" as
  // group 2. Doubled braces come out of fmt as single ones.
  return fmt::format(R"((\d{{1,3}}(?:{0}\d{{3}})+|\d+)(?:{1}(\d+))?)", EscapedForRegex(marks.thousands),
                     EscapedForRegex({&marks.decimal, 1}));
}

/// The numbers that a text states, read as its language writes them: "10.000" is ten thousand in German, and
/// so is "1 万" in Chinese.
std::vector<double> StatedNumbers(const std::string& text, std::string_view column) {
  const NumberMarks marks = NumberMarksOf(column);
  const std::regex numeral(NumeralOf(marks) + "( ?(?:万|萬))?");
  std::vector<double> numbers;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), numeral); match != std::sregex_iterator();
       ++match) {
    // The decimals are joined on with a point whatever the language's own mark, so that Parse
    // reads one form. With a point as decimal mark, "1.5 万" becomes 1.5 times 10,000, or 15000.
    std::string digits = ZQ::ReplaceAll((*match)[1].str(), std::string(marks.thousands), "");
    if ((*match)[2].matched) digits += "." + (*match)[2].str();
    numbers.push_back(Parse<double>(digits) * ((*match)[3].matched ? 10'000 : 1));
  }
  return numbers;
}

// The tolerance absorbs what a float amount such as 0.15 times 100 loses in rounding. A text may
// state other numbers besides the one sought.
bool Says(const std::vector<double>& numbers, double number) {
  return std::ranges::any_of(numbers, [number](double stated) { return std::abs(stated - number) < 1e-3; });
}

std::string NameOfMark(std::string_view mark) {
  return mark == "\u00a0" ? "a no-break space" : fmt::format("\"{}\"", mark);
}

void CheckStates(const std::string& key, float number) {
  for (int language = 0; language < kLanguages; ++language) {
    const char* column = LocalTextData::ColumnOf(static_cast<ZQ::ZQ_LANGUAGE>(language));
    if (!Says(StatedNumbers(LocalTextData::GetLocalText(key, column), column), number))
      Log::Error(fmt::format("{} in {} does not say {:g}", key, column, number));
  }
}

}  // namespace

// First catches every run of digits joined by any language's marks, then asks whether the whole of
// it fits `column`. In German "3.6" fails, as three digits must follow a point that groups. The
// no-break spaces are alternatives in the pattern, not members of a bracket, because each takes
// several bytes in UTF-8 and std::regex compares single chars here.
std::vector<std::string> NumberMarkFaults(std::string_view text, std::string_view column,
                                          const std::string* english) {
  const NumberMarks marks = NumberMarksOf(column);
  const std::regex own(NumeralOf(marks));
  // Digits with any of the marks that some language puts between them.
  static const std::regex numeral("\\d+(?:(?:[.,]|\u00a0|\u202f)\\d+)+");
  // A grouping with a space at which a line may break.
  static const std::regex spaced(R"(\d{1,3}(?: \d{3})+(?!\d))");
  const std::vector<double> said = english ? StatedNumbers(*english, "en_US") : std::vector<double>{};
  // The regex iterators point into a std::string, which must outlive them, so the view is copied.
  const std::string whole(text);
  std::vector<std::string> faults;
  for (auto match = std::sregex_iterator(whole.begin(), whole.end(), numeral);
       match != std::sregex_iterator(); ++match) {
    const std::string written = match->str();
    if (!std::regex_match(written, own)) {
      faults.push_back(fmt::format("writes \"{}\", but {} parts thousands with {} and decimals with {}",
                                   written, column, NameOfMark(marks.thousands),
                                   NameOfMark({&marks.decimal, 1})));
      continue;
    }
    // "10,000" is ten in German, and only what the English says tells a slip from a decimal: a grouping that
    // the English states.
    const double read = StatedNumbers(written, column).at(0);
    // The bare digits give the value as if each mark parted thousands: German "10,000" reads as
    // 10, and this makes it 10000.
    std::string digits = written;
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    const double grouped = Parse<double>(digits);
    // Both conditions are needed: German "1,5" beside the English "1.5" reads as 1.5, which the
    // English states, so it passes although its bare digits give 15.
    if (english && !Says(said, read) && Says(said, grouped))
      faults.push_back(fmt::format("writes \"{}\", which is {:g} in {}, where the English says {:g}", written,
                                   read, column, grouped));
  }
  if (english) {
    for (auto match = std::sregex_iterator(whole.begin(), whole.end(), spaced);
         match != std::sregex_iterator(); ++match) {
      // Two numbers may merely stand side by side: "5 100" is a fault only if the English states
      // 5100, not if it states 5 and 100.
      if (Says(said, Parse<double>(ZQ::ReplaceAll(match->str(), " ", ""))))
        faults.push_back(
            fmt::format("parts the thousands of \"{}\" with a space at which a line may break, where "
                        "{} writes {}",
                        match->str(), column, NameOfMark(marks.thousands)));
    }
  }
  return faults;
}

std::vector<std::string> DrawnNumberFaults(const Label& label, std::string_view column) {
  // The credits' licences are names, whose versions every language writes as they stand ("Apache 2.0").
  if (label.node().name == "Licence") return {};
  // Only the drawn characters count, so digits inside a tag are no number and a tag between digits
  // does not part them. With no English cell to compare, only the form of the marks is tested.
  std::u32string plain;
  for (const StyledChar& each : ParseMarkup(label.text())) plain += each.code;
  return NumberMarkFaults(EncodeUtf8(plain), column);
}

void CheckNumbersDrawn(const Node& root, std::string_view column) {
  for (const Label* label : root.GetAllBelow<Label>()) {
    for (const std::string& fault : DrawnNumberFaults(*label, column))
      Log::Error(fmt::format("{} \"{}\" {}", label->node().Path(), label->text(), fault));
  }
}

void CheckDescriptions(const GameTables& tables) {
  for (const auto& [id, skill] : tables._passiveData) CheckStates(skill._desc, StatedAmount(skill));
  for (const auto* goals : {&tables._achieveData, &tables._dailyAchieveData}) {
    for (const AchievemantData& goal : *goals) {
      // A goal of a single success is left out, so its text need not give a numeral.
      if (goal._succesCount > 1) CheckStates(goal._desc, goal._succesCount);
    }
  }
  CheckStates("TEXT_BLESSING_STAT_UP", tables._gameSettings._adsShieldCount);
}

void CheckTextSheet(const TableList& sheet) {
  std::set<std::string_view> keys;
  for (const TableRow& row : sheet) {
    if (!keys.insert(row.Text("ID")).second) Log::Error(fmt::format("{} has two rows", row.Text("ID")));
  }
  Platform& platform = Platform::Get();
  const SystemLanguage before = platform.Language();
  for (int language = 0; language < kLanguages; ++language) {
    const char* column = LocalTextData::ColumnOf(static_cast<ZQ::ZQ_LANGUAGE>(language));
    // Set before the cells are checked, because whether a character can be drawn is judged for the
    // language at hand.
    platform.Language(LanguageNamed(column));
    for (const TableRow& row : sheet) CheckCell(row, column);
  }
  // The language belongs to the shared platform, so it is put back for whatever runs next.
  platform.Language(before);
}

void CheckNamesInCode(const std::filesystem::path& sourceFolder) {
  // Takes only literals that are a name from quote to quote; group 1 leaves the quotes off. A
  // pattern with braces, such as "TEXT_STAGE{}_NAME", does not match, which is why ComputedNames
  // lists those names.
  const std::regex literal(R"re("((?:TEXT|SFX|BGM)_[\w-]+)")re");
  const std::set<std::string> computed = ComputedNames();
  std::set<std::string> names = computed;
  for (const char* extension : {".h", ".cpp"}) {
    for (const auto& file : Files::Under(sourceFolder, extension)) {
      for (const std::string& name : Matches(Files::ReadOrThrow(file), literal, 1)) {
        // Names that begin with `name` sort directly from its lower bound, so one look is enough:
        // "TEXT_DIALOGUE_ENDING_" finds "TEXT_DIALOGUE_ENDING_1" and is skipped as a stem, not
        // demanded as a text of its own.
        const auto next = computed.lower_bound(name);
        const bool isStem = next != computed.end() && next->starts_with(name);
        if (!isStem) names.insert(name);
      }
    }
  }
  // If the scan added nothing the folder is probably wrong, and without this error the check would
  // pass having read no names.
  if (names == computed) Log::Error("there is no source code in " + sourceFolder.string());

  const std::filesystem::path sounds = Platform::Get().AssetFolder() / "sounds";
  const SoundPack pack(sounds / "sounds.pack");
  // Searched as plain text. A name is looked up with its quotes, so that "SFX_boss1" is not found
  // inside a longer name, and a sound must be in both the pack and this list.
  const std::string list = Files::ReadOrThrow(sounds / "SoundList.json");
  for (const std::string& name : names) {
    if (name.starts_with("TEXT_")) {
      if (!LocalTextData::HasText(name)) Log::Error("the text sheet lacks " + name);
    } else if (!pack.Load(name) || list.find('"' + name + '"') == list.npos) {
      Log::Error("the sound pack or its list lacks " + name);
    }
  }
}

}  // namespace vorne::playtest
