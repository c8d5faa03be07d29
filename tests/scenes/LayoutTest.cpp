// What must stay clear of what, whatever a clip, a line or a language does to it.
#include "engine/ui/Image.h"
#include "foundation/text/DataContainer.h"
#include "interface/hud/TextBoxManager.h"
#include "progression/title/TitleTalk.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

using playtest::SeenPart;

class Layout : public GameFixture {
 protected:
  Node& root() { return game().world().root(); }

  // A missing node is reported, and the empty rectangle lets the remaining comparisons run.
  static Rect Seen(std::string_view path) {
    const Node* node = playtest::FindVisible(path);
    EXPECT_TRUE(node) << path;
    return node ? SeenPart(*node).value() : Rect{};
  }
};

class TitleLayout : public Layout, public testing::WithParamInterface<const char*> {};

TEST_P(TitleLayout, TheGunnersBubbleKeepsClearOfTheOpenFoldsThePurseAndTheLogo) {
  _setup.language = playtest::LanguageNamed(GetParam());
  LaunchToTitle();
  // Both folds are opened first, since their drawers are among the things the bubble must avoid.
  Tap("RecordsButton");
  Tap("MenuButton");
  game().Wait(0.5);
  TextBoxManager& talk = *root().GetBelow<TitleTalk>()->node().Get<TextBoxManager>();
  const Node& bubble = talk._textBoxImg->node();

  int tried = 0;
  // Lines are picked by their key's stem, so a new title line in the table is tried too.
  for (const TableRow& row : *DataContainer::localTextDataInfoTableList) {
    const std::string key(row.Text("ID"));
    if (!key.starts_with("TEXT_TALK_TITLE_")) continue;
    ++tried;
    talk.InitTextBox(key);
    // Gives the bubble time to take on the new text's size before it is measured.
    game().Wait(0.1);
    const Rect seen = SeenPart(bubble).value();
    for (const char* other : {"RecordsFold/Drawer", "MenuFold/Drawer", "Gold", "Gems", "Logo"})
      EXPECT_FALSE(seen.Overlaps(Seen(other))) << key << " meets " << other;
  }
  // Without this the test would pass when no key matched.
  EXPECT_GT(tried, 0);
}

// The parameter is also the test's name, so it may hold no characters beyond letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TitleLayout,
                         testing::Values("en_US", "ko_KR", "zh_CN", "zh_TW", "IT", "JA", "PT", "RU", "ES",
                                         "TR", "DE", "FR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace vorne
