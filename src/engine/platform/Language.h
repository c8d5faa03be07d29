#pragma once

#include <string_view>

namespace vorne {

enum class SystemLanguage {
  Other,
  Chinese,  ///< The locale names neither a script nor a region.
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Turkish,
};

/// Reads a locale's name, such as "de_DE.UTF-8", "zh_TW" or "zh-Hans".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// From LC_ALL, LC_MESSAGES or LANG: the first that is set, even to C.
SystemLanguage LanguageOfEnvironment();

}  // namespace vorne
