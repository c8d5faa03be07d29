#include "engine/platform/Language.h"

#include <cstdlib>
#include <utility>

namespace vorne {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"de", German},   {"en", English}, {"es", Spanish},    {"fr", French},  {"it", Italian},
    {"ja", Japanese}, {"ko", Korean},  {"pt", Portuguese}, {"ru", Russian}, {"tr", Turkish}};

/// Scripts come first: they outrank the region in a name like "zh-Hans-HK".
constexpr std::pair<std::string_view, SystemLanguage> kChineseMarks[] = {
    {"Hans", ChineseSimplified}, {"Hant", ChineseTraditional}, {"CN", ChineseSimplified},
    {"SG", ChineseSimplified},   {"TW", ChineseTraditional},   {"HK", ChineseTraditional},
    {"MO", ChineseTraditional}};

std::string_view LanguageCode(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_-.@"));
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::string_view code = LanguageCode(locale);
  if (code == "zh") {
    for (const auto& [mark, language] : kChineseMarks)
      if (locale.find(mark) != std::string_view::npos) return language;
    return Chinese;
  }
  for (const auto& [known, language] : kCodes)
    if (code == known) return language;
  return Other;
}

SystemLanguage LanguageOfEnvironment() {
  // The first that is set decides, as for every program: LC_ALL=C means no language of the sheet's.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return Other;
}

}  // namespace vorne
