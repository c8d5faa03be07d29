/*
 * Checks how dates are read and written, and how locale names and environment variables lead to a
 * language. The last test changes variables of the whole process, so it keeps their values first
 * and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Language.h"

namespace vorne {
namespace {

using namespace std::chrono_literals;

TEST(DateTimeTest, KeepsTheInstantAndTheOffset) {
  for (const char* text : {"2024-02-29T23:59:59+09:00", "1999-12-31T00:00:00-03:30"})
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);

  const DateTime seoul = DateTime::Parse("2024-03-10T01:00:00+09:00").value();
  // One o'clock at +09:00 is 16:00 UTC on the day before, so both are the same instant; the
  // quarter of a second does not count in the difference.
  const DateTime london = DateTime::Parse("2024-03-09T16:00:00.250Z").value();
  EXPECT_EQ(seoul - london, 0s);
  // The local date follows each text's own offset: 10 March in one, 9 March in the other.
  EXPECT_EQ(seoul.LocalDate() - london.LocalDate(), std::chrono::days(1));
}

TEST(DateTimeTest, RejectsWhatIsNoDate) {
  // Among these are a leap day in a common year, hour 24, a missing offset, a shortened one and a
  // space at the end.
  for (const char* text : {"", "yesterday", "2023-02-29T00:00:00Z", "2024-03-09T24:00:00Z",
                           "2024-03-09T12:00:00", "2024-03-09T12:00:00+9", "2024-03-09T12:00:00Z "})
    EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(LanguageTest, ReadsLocaleNames) {
  using enum SystemLanguage;
  // "kok" must not pass for Korean by its first two letters, and a script outweighs the region:
  // zh_HK is traditional, zh-Hans-HK simplified.
  const std::pair<const char*, SystemLanguage> cases[] = {{"de_DE.UTF-8", German},
                                                          {"pt", Portuguese},
                                                          {"kok_IN", Other},
                                                          {"zh", Chinese},
                                                          {"zh_CN.UTF-8", ChineseSimplified},
                                                          {"zh_HK", ChineseTraditional},
                                                          {"zh-Hans-HK", ChineseSimplified},
                                                          {"", Other}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

// The first variable that is set decides, even when it asks for no language at all.
TEST(LanguageTest, TakesTheLocaleVariablesInTheirOrder) {
  using enum SystemLanguage;
  struct Case {
    // A nullptr leaves the variable unset. An empty string sets it, but it is passed over just the
    // same, as the Japanese case shows.
    const char *all, *messages, *lang;
    SystemLanguage language;
  };
  const Case cases[] = {{"C", nullptr, "de_DE.UTF-8", Other},
                        {"POSIX", "fr_FR", "de_DE", Other},
                        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", French},
                        {"", "", "ja_JP.UTF-8", Japanese},
                        {"ko_KR", "fr_FR", "de_DE", Korean},
                        {nullptr, nullptr, nullptr, Other}};
  const auto set = [](const char* variable, const char* value) {
    // The 1 lets setenv replace a value left by the case before.
    value ? setenv(variable, value, 1) : unsetenv(variable);
  };
  // Holds copies, since the pointer from getenv may not outlast a later setenv or unsetenv.
  std::vector<std::pair<const char*, std::optional<std::string>>> kept;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    kept.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
  }
  for (const auto& [all, messages, lang, language] : cases) {
    set("LC_ALL", all);
    set("LC_MESSAGES", messages);
    set("LANG", lang);
    // EXPECT rather than ASSERT, which would return on a failure before the variables are put
    // back.
    EXPECT_EQ(LanguageOfEnvironment(), language) << (all ? all : "-") << " " << (lang ? lang : "-");
  }
  for (const auto& [variable, value] : kept) set(variable, value ? value->c_str() : nullptr);
}

}  // namespace
}  // namespace vorne
