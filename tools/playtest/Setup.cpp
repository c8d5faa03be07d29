/*
 * Turns words into changes of a Setup through one table of settings. Each entry parses its own
 * value and throws if it cannot, before anything is stored. Giving a setting again replaces the
 * earlier value, except that saved and preference collect assignments by name.
 */
#include "playtest/Setup.h"

#include "app/Options.h"
#include "playtest/Words.h"

namespace vorne::playtest {
namespace {

using Value = const std::string&;

// Untouched has no name here: it is what a Setup keeps when no profile is given.
Profile ProfileNamed(Value name) {
  if (name == "fresh") return Profile::Fresh;
  if (name == "starter") return Profile::Starter;
  if (name == "max") return Profile::Max;
  throw std::runtime_error("there is no profile " + name + "; try fresh, starter or max");
}

DateTime DateOf(Value text) {
  if (const auto date = DateTime::Parse(text)) return *date;
  throw std::runtime_error(text + " is no date like 2024-03-09T12:00:00+00:00");
}

// Splits at the first equals sign, so "A=b=c" sets A to "b=c" and "A=" sets it to nothing. A name
// given twice keeps the later value.
void Assign(std::map<std::string, std::string>& values, Value assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw std::runtime_error(assignment + " is not NAME=VALUE");
  values[assignment.substr(0, equals)] = assignment.substr(equals + 1);
}

// The entry called language must stay, because the gallery finds it by that name and uses the
// result without a check. The adverts entry is stored the other way round: "on" sets noAdverts to
// false.
constexpr Setting kSettings[] = {
    {"profile", "fresh, starter or max; replaces what the save folder holds",
     [](Setup& setup, Value name) { setup.profile = ProfileNamed(name); }},
    {"seed", "Seeds the random numbers",
     [](Setup& setup, Value seed) { setup.seed = Parse<std::uint64_t>(seed); }},
    {"language", "A column of the text sheet, such as ko_KR or DE",
     [](Setup& setup, Value key) { setup.language = LanguageNamed(key); }},
    {"size", "The screen, as WxH",
     [](Setup& setup, Value size) { setup.screenSize = ParseScreenSize(size); }},
    {"date", "What the wall clock shows at start",
     [](Setup& setup, Value date) { setup.date = DateOf(date); }},
    {"saved", "NAME=VALUE: a row of the save sheets, such as Gold=500",
     [](Setup& setup, Value assignment) { Assign(setup.savedValues, assignment); }},
    {"preference", "KEY=VALUE, such as PlayCountForReview=4",
     [](Setup& setup, Value assignment) { Assign(setup.preferences, assignment); }},
    {"adverts", "on or off", [](Setup& setup, Value on) { setup.game.noAdverts = !ParseSwitch(on); }},
    {"developer", "on or off", [](Setup& setup, Value on) { setup.game.developer = ParseSwitch(on); }},
    {"drawn", "on draws every step, not only screenshots",
     [](Setup& setup, Value on) { setup.drawn = ParseSwitch(on); }},
    {"save-dir", "The save folder; by default a temporary one",
     [](Setup& setup, Value folder) { setup.saveFolder = folder; }},
    {"assets", "The folder of baked assets", [](Setup& setup, Value folder) { setup.assetFolder = folder; }},
};

}  // namespace

// The text sheet's column keys are locale names, but for their case.
SystemLanguage LanguageNamed(const std::string& key) {
  std::string locale = key;
  // Only the first two characters are lowered: DE becomes de, while ko_KR keeps its upper-case
  // region.
  for (std::size_t i = 0; i < locale.size() && i < 2; ++i)
    locale[i] = static_cast<char>(std::tolower(locale[i]));
  const SystemLanguage language = LanguageOfLocale(locale);
  // Other is taken to mean that the locale is unknown, and the message shows the key as it was
  // given.
  if (language == SystemLanguage::Other) throw std::runtime_error("there is no language " + key);
  return language;
}

// The table is static, so pointers to its entries stay good and can serve to identify a setting.
std::span<const Setting> Settings() { return kSettings; }

}  // namespace vorne::playtest
