#include "playtest/Commands.h"
#include "playtest/checks/Checks.h"
#include "support/GameFixture.h"

namespace vorne::playtest {
namespace {

using CheckTest = GameFixture;

TEST_F(CheckTest, FindsWhatIsWrongWithATranslation) {
  Launch();
  TableRow sound{{"ID", "TEXT_GOLD"}};
  for (const char* column :
       {"en_US", "ko_KR", "zh_CN", "zh_TW", "IT", "JA", "PT", "RU", "ES", "TR", "DE", "FR"})
    sound.Set(column, "{0} gold");

  const struct {
    const char *column, *text, *complaint;
  } cases[] = {
      {"DE", "", "TEXT_GOLD in DE is missing"},
      {"FR", "{1} or", "TEXT_GOLD in FR has other placeholders than the English"},
      {"JA", "{0} \U0001F4B0", "TEXT_GOLD in JA needs U+1F4B0, which no font has"},
  };
  for (const auto& [column, text, complaint] : cases) {
    TableRow row = sound;
    row.Set(column, text);
    CheckTextSheet({row});
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{complaint});
  }
}

TEST_F(CheckTest, FailsOnATextOrASoundThatOnlyTheCodeHas) {
  const Files::TemporaryFolder sources;
  Files::Write(sources.Path() / "Shop.cpp",
               R"(Say("TEXT_CLOSE", "TEXT_NOWHERE"); Play("SFX_bt_ok", "SFX_nowhere");)");
  EXPECT_EQ(RunCheck({}, sources.Path()).errors, 2);
}

}  // namespace
}  // namespace vorne::playtest
