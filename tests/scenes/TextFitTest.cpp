// The gallery shows each label with one text. These tests try the rest, in every language.
#include "engine/animation/Rig.h"
#include "engine/core/World.h"
#include "engine/render/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/text/DataContainer.h"
#include "foundation/text/LocalText.h"
#include "interface/hud/TextBoxManager.h"
#include "interface/hud/UIManager.h"
#include "playtest/checks/Checks.h"
#include "progression/achievement/AchivemantItemInfo.h"
#include "progression/shop/CostumeItem.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/WeaponItem.h"
#include "progression/shop/WeaponItemInfo.h"
#include "scenes/battle/BattleScene.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

class TextFitTest : public GameFixture, public testing::WithParamInterface<const char*> {
 protected:
  Node& root() { return game().world().root(); }

  static void ExpectLegible(const Label& label) {
    EXPECT_FALSE(playtest::IsIllegible(label)) << label.node().Path() << ": " << label.text();
    EXPECT_EQ(playtest::LineFaultsOf(label), std::vector<std::string>()) << label.node().Path();
  }

  /// Hidden labels too.
  static void ExpectAllLegible(Node& top) {
    for (const Label* label : top.GetAllBelow<Label>()) ExpectLegible(*label);
  }

  /// Tries every text whose key begins with `stem`. A balloon grows with its text, so it is held to `lines`.
  static void ExpectRoomFor(Label& label, std::string_view stem, int lines = 3) {
    int tried = 0;
    for (const TableRow& row : *DataContainer::localTextDataInfoTableList) {
      const std::string key(row.Text("ID"));
      if (!key.starts_with(stem)) continue;
      label.text(LocalText(key));
      ExpectLegible(label);
      EXPECT_LE(LayOutText(label.text(), label.style, {label.maxWidth, 0}).lines.size(), lines)
          << label.text();
      ++tried;
    }
    EXPECT_GT(tried, 0) << stem;
  }

  /// A gun's or costume's story grows rather than shrinking below the size of the rest.
  static void ExpectWholeStory(const WeaponItemInfo& info) {
    EXPECT_EQ(info._weaponDesc->FittedSize(), info._weaponDesc->style.size) << info._weaponDesc->text();
  }

  /// The words of a costume's skills keep out of the portrait's box above them, and clear of each other and
  /// of the button.
  static void ExpectSkillsApart(const ShopItem& card) {
    constexpr float kLeast = 4;
    const Node& picture = card.node().Require("Picture");
    float above = picture.position.y - picture.size.y / 2;
    float gap = 0;
    for (const Image* icon : card._skillSprite) {
      const Label* effect = icon->node().GetBelow<Label>();
      if (!effect) continue;
      const float middle = icon->node().position.y + effect->node().position.y;
      EXPECT_LE(middle + effect->TextSize().y / 2 + gap, above) << effect->text();
      above = middle - effect->TextSize().y / 2;
      gap = kLeast;
    }
    const Node& button = *card._unlockInfo;
    EXPECT_GE(above, button.position.y + button.size.y / 2 + kLeast) << card.node().Path();
  }

  void TryTheShop() {
    ShopController& shop = *root().GetBelow<ShopController>();
    shop.node().SetActive(true);
    shop._upgrade(E::SHOP::STATS);
    // Side by side, one drawn smaller than the others would look like a mistake.
    const Label* const tabs[] = {shop._upgradeStatsText, shop._upgradeWeaponText, shop._upgradeCostumeText};
    for (const Label* tab : tabs) EXPECT_EQ(tab->FittedSize(), tabs[0]->FittedSize()) << tab->text();
    // The longer captions that readers have asked for, which the tab must hold as large as the others.
    for (const auto& [column, caption] : {std::pair{"TR", "Geliştirmeler"}, {"FR", "Améliorations"}}) {
      if (Data()._languageKey() != column) continue;
      Label& tab = *shop._upgradeStatsText;
      const KeyedText was = tab.text();
      tab.text(caption);
      EXPECT_EQ(tab.FittedSize(), tab.style.size) << caption;
      tab.text(was);
    }
    for (WeaponItem* gun : shop._weaponList) {
      shop.SetCurrentWeapon(*gun->_data);
      ExpectLegible(*shop._gunName);
      gun->OnWeaponShowInfo();
      ExpectAllLegible(gun->_info->node());
      ExpectWholeStory(*gun->_info);
    }
    for (CostumeItem* costume : shop._costumeList) {
      costume->ShowInfo();
      ExpectAllLegible(costume->_info->node());
      ExpectWholeStory(*costume->_info);
      ExpectSkillsApart(*costume);
    }
  }

  /// Read one after another along the road, the stage names share one size.
  void TryTheSkipMap() {
    std::vector<const Label*> names;
    for (const Label* label : root().Require("SkipMap").GetAllBelow<Label>())
      if (label->node().name == "Stage") names.push_back(label);
    ASSERT_EQ(names.size(), Data()._stageSplit.size());
    for (const Label* name : names) {
      EXPECT_EQ(name->FittedSize(), names[0]->FittedSize()) << name->text();
      ExpectLegible(*name);
    }
  }

  void TryTheGoals() {
    const AchivemantItemInfo& row = *root().GetBelow<AchivemantItemInfo>();
    for (const char* stem : {"TEXT_GOAL_", "TEXT_DAILY_"}) ExpectRoomFor(*row._descText, stem);
    for (const AchievemantData& goal : Data()._achieveData) {
      row._nameText->text(LocalText(goal._name));
      ExpectLegible(*row._nameText);
    }
  }

  void TryTheBattle() {
    UIManager& ui = *root().GetBelow<UIManager>();
    for (std::size_t wave = 1; wave <= Data()._stageSplit.size(); ++wave)
      ExpectRoomFor(*ui._displayStageNameName, "TEXT_STAGE" + std::to_string(wave) + "_NAME");
    ExpectRoomFor(*ui._dialoguePlayerText, "TEXT_DIALOGUE_PLAYER");
    ExpectRoomFor(*ui._dialogueBossText, "TEXT_DIALOGUE_BOSS");
    ExpectRoomFor(*ui._textBoxMgr->_text, "TEXT_TALK_", 4);
    ExpectRoomFor(*ui._tutorialDialogue, "TEXT_TUTO_TALK_");
    ExpectRoomFor(*ui._tutorialDialogue, "TEXT_TUTO_JUSTGUARD_FAIL_");
    ExpectRoomFor(*root().Require("Nickname").Get<Label>(), "TEXT_BOSS_NICK_");

    // "Now!" beats beside the screen's edge, and keeps clear of it even at its largest.
    const Label& now = *root().Require("TEXT_TUTO_NOW").Get<Label>();
    const float beat = Peak(*Assets::GetRig(kNowRig), "TEXT_TUTO_NOW", kScaleX, 1);
    ASSERT_GT(beat, 1);
    const float left = now.node().WorldPosition().x * kPixelsPerUnit - now.TextSize().x * beat / 2;
    EXPECT_GE(left, -kDesignSize.x / 2 + kNowMargin - 0.5f) << now.text();
  }
};

TEST_P(TextFitTest, EveryTextHasRoom) {
  _setup.profile = playtest::Profile::Max;
  _setup.language = playtest::LanguageNamed(GetParam());
  LaunchToTitle();
  TryTheShop();
  TryTheSkipMap();
  ExpectAllLegible(root());
  TryTheGoals();

  LoadScene(kBattleScene);
  ExpectAllLegible(root());
  TryTheBattle();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         testing::Values("en_US", "ko_KR", "zh_CN", "zh_TW", "IT", "JA", "PT", "RU", "ES",
                                         "TR", "DE", "FR"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vorne
