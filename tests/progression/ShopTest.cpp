/*
 * Buys levels, guns and costumes in the running shop and checks the purse, the saved levels and
 * items, the sounds, the toast and the drawn nodes. A test writes money and levels straight to
 * `Data()`, opens a tab and taps its cards; a level is paid for on the tap, while a gun or costume
 * waits for the confirmation popup. The last test repeats the trade on the older screen, where a
 * gun needs no confirmation but is equipped by a second tap.
 */
#include "engine/core/World.h"
#include "engine/render/Visual.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/text/LocalText.h"
#include "playtest/Probes.h"
#include "progression/shop/CostumeItem.h"
#include "progression/shop/RemindBuyPopUp.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/UpgradeStatsInfo.h"
#include "progression/shop/UpgradeStatsItem.h"
#include "progression/shop/WeaponItem.h"
#include "progression/shop/WeaponItemInfo.h"
#include "progression/upgrade/UpgradeController.h"
#include "scenes/shop/ShopPanel.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

using E::SHOP;

class ShopTest : public GameFixture {
 protected:
  ShopTest() { _setup.profile = playtest::Profile::Starter; }

  // The reference belongs to the running game and must not be used after another launch. Calling
  // this on an open shop is allowed, to change the tab.
  ShopController& Open(SHOP tab) {
    ShopController& shop = *game().world().root().GetBelow<ShopController>();
    shop.node().SetActive(true);
    shop._upgrade(tab);
    game().Wait(0.3);
    return shop;
  }

  void Confirm() {
    game().Wait(0.3);
    Tap("BuyConfirmation/Confirm");
  }

  std::string Read(std::string_view probe, const std::string& argument = "") {
    return playtest::ProbeNamed(probe).read(game(), argument).text.value();
  }

  // `level` is the one already owned: entry 14 is the price of going from 14 to 15.
  static int StatPrice(E::STATSTYPE stat, int level) {
    return Data()._upgradePrice[E::Index(stat)]._data[level];
  }
  static int GunPrice(int id) { return Data()._weaponData[id]._unlockGoldPrice; }
  static int CostumePrice(int id) { return Data()._costumeData[id]._unlockPrice; }
};

TEST_F(ShopTest, ALevelTakesItsExactPriceAndTheLastEndsTheSale) {
  LaunchToTitle();
  const int price = StatPrice(E::STATSTYPE::SPD, 14);
  Data().PlayerSpeedLv(14);
  Data()._coin(price - 1);
  const UpgradeStatsInfo& row = *Open(SHOP::STATS)._statsList[1];
  Tap("SpeedRow/Buy");
  EXPECT_EQ(Data().PlayerSpeedLv(), 14);
  EXPECT_EQ(Read("played", "SFX_bt_unable"), "1");

  Data()._coin(price);
  Tap("SpeedRow/Buy");
  EXPECT_EQ(Data()._coin(), 0);
  // With money to spare, a third tap can be refused for nothing but the reached limit of 15. Of
  // three taps one was a sale, so the achievement counter stands at 1.
  Data()._coin(100'000);
  Tap("SpeedRow/Buy");
  game().Wait(2);
  EXPECT_EQ(Data().PlayerSpeedLv(), 15);
  EXPECT_EQ(Data()._coin(), 100'000);
  EXPECT_EQ(Data().GetUserAchieveProgress(E::ACHIEVEMANT::UPGRADECOUNT), 1);
  EXPECT_TRUE(IsVisible("SpeedRow/Max"));
  EXPECT_TRUE(row._stats.back()->_lock());
}

TEST_F(ShopTest, HastyPurchasesLightEveryPipAndAnnounceASkillOnce) {
  LaunchToTitle();
  Data()._coin(100'000);
  ShopController& shop = Open(SHOP::STATS);
  for (int i = 0; i < 6; ++i) Tap("AttackRow/Buy");
  game().Wait(2);
  const UpgradeStatsInfo& row = *shop._statsList[0];
  // `_lock()` is true for a pip that is lit. After six levels these are the indices 0 to 5.
  for (const UpgradeStatsItem* pip : row._stats) EXPECT_EQ(pip->_lock(), pip->_index < 6) << pip->_index;
  EXPECT_NEAR(row._progres->position.x + row._progres->size.x, row._stats[5]->node().position.x, 0.2);

  shop.CloseShop();
  Open(SHOP::STATS);
  EXPECT_EQ(Read("played", "SFX_unlockSkill"), "1");
}

TEST_F(ShopTest, OnShowingTheBarReachesPastTheFirstTwoSkillPipsOnly) {
  LaunchToTitle();
  // Early enough that the pip two levels past the third skill is on the track.
  Data()._upgradeData[E::Index(E::STATSTYPE::ATK)]._data._skillUnlock.at(2)._unlockLevel = 11;
  const struct {
    int level;
    bool past;
  } cases[] = {{6, true}, {7, false}, {11, true}, {13, false}};
  for (const auto& each : cases) {
    Data().PlayerAtkLv(each.level);
    ShopController& shop = Open(SHOP::STATS);
    const UpgradeStatsInfo& row = *shop._statsList[0];
    // The yardstick is the pip before the last owned one: at level 6 the owned pips are 0 to 5 and
    // this is `_stats[4]`. The level is set while the shop is closed, because the test is of the
    // bar as it is first shown.
    const float pip = row._stats[each.level - 2]->node().position.x;
    EXPECT_EQ(row._progres->size.x > pip + 1, each.past) << each.level;
    shop.CloseShop();
  }
}

TEST_F(ShopTest, ABoughtGunIsEquippedAndCountsInTheTotals) {
  LaunchToTitle();
  Data().PlayerAtkLv(2);
  Data()._coin(GunPrice(1));
  ShopController& shop = Open(SHOP::GUN);
  Tap("gravedigger/Buy");
  Confirm();

  const WeaponData& gun = Data()._weaponData[1];
  const float levels = 2 * Data()._upgradeData[0]._data._increaseAmount;
  const float bonus = Data().GetPassiveData(gun._passive.at(0))._amount;
  // The passive multiplies the whole sum, not the gun's part alone: base 10, levels 2, gun 8 and a
  // passive of 0.1 make 20 × 1.1 = 22.
  EXPECT_FLOAT_EQ(shop._totalAtk, (Data()._playerData._attack + levels + gun._damage) * (1 + bonus));
  EXPECT_EQ(Data().PlayerEquipID(), 1);
  EXPECT_EQ(PassiveManager::Instance()->_gunInGameMaterial->mainTexture.sprite->name, gun._assetName);
  EXPECT_EQ(Data().GetUserAchieveProgress(E::ACHIEVEMANT::GUNUNLOCK), 1);
  EXPECT_FALSE(Data()._GunNotiState);

  shop.SetWeaponDeem();
  EXPECT_FALSE(IsVisible("gravedigger/Equip"));
  EXPECT_TRUE(IsVisible("basic/Equip"));
}

TEST_F(ShopTest, TheTotalsAndGainsTakeTheDecimalMarkOfThePlayersLanguage) {
  const std::pair<SystemLanguage, char> marks[] = {{SystemLanguage::English, '.'},
                                                   {SystemLanguage::German, ','},
                                                   {SystemLanguage::French, ','},
                                                   {SystemLanguage::Japanese, '.'}};
  for (const auto& [language, mark] : marks) {
    _setup.language = language;
    LaunchToTitle();
    // These levels must give figures with a fraction, or there would be no decimal mark to find.
    Data().PlayerDefLv(3);
    Data().PlayerSpeedLv(1);
    ShopController& shop = Open(SHOP::STATS);
    const std::string other(1, mark == '.' ? ',' : '.');
    const std::string texts[] = {shop._userDefText->text(), shop._userSpdText->text(),
                                 shop._statsList[1]->_showIncText->text()};
    for (const std::string& text : texts) {
      EXPECT_NE(text.find(mark), text.npos) << text;
      EXPECT_EQ(text.find(other), text.npos) << text;
    }
  }
}

TEST_F(ShopTest, FundsAndOwnershipAreTestedAgainAtPayment) {
  LaunchToTitle();
  Data()._coin(GunPrice(1));
  Data()._aCoin(CostumePrice(1));
  ShopController& shop = Open(SHOP::GUN);
  Tap("gravedigger/Buy");
  // The coin goes while the confirmation is open, after the card's own check has passed.
  Data().AddCoin(-1);
  Confirm();
  Tap("CostumeTab");
  Tap("plague/Buy");
  Data().AddACoin(-1);
  Confirm();
  // True means still locked here, so neither sale went through.
  EXPECT_TRUE(Data().GetItemData(1));
  EXPECT_TRUE(Data().GetCostumeData(1));
  EXPECT_EQ(Data()._coin(), GunPrice(1) - 1);
  EXPECT_EQ(Data()._aCoin(), CostumePrice(1) - 1);

  Data()._coin(2 * GunPrice(1));
  Data()._aCoin(2 * CostumePrice(1));
  // The purse covers two purchases, and the second `OnBuy` comes with the item already owned. It
  // must take nothing: 2 × price − price leaves one price.
  for (ShopItem* item : std::vector<ShopItem*>{shop._weaponList[1], shop._costumeList[1]}) {
    item->OnWeaponBuy();
    shop._remindPopUp->OnBuy();
    shop._remindPopUp->OnBuy();
  }
  EXPECT_EQ(Data()._coin(), GunPrice(1));
  EXPECT_EQ(Data()._aCoin(), CostumePrice(1));
}

TEST_F(ShopTest, AGunOrCostumeRefusedForWantOfMoneySaysSoInPureRedAndALevelPlainly) {
  LaunchToTitle();
  Data()._coin(0);
  Data()._aCoin(0);
  // Taken before the first refusal, because the toast label is shared. The plain case comes last
  // in the table, so it also shows that the red of the two before it is undone.
  const Color plain = Popups()._toastText->color;
  const struct {
    SHOP tab;
    const char *buy, *text;
    Color color;
  } cases[] = {
      {SHOP::GUN, "gravedigger/Buy", "TEXT_NOT_ENOUGH_GOLD", {1, 0, 0, 1}},
      {SHOP::COSTUME, "plague/Buy", "TEXT_NOT_ENOUGH_COIN", {1, 0, 0, 1}},
      {SHOP::STATS, "SpeedRow/Buy", "TEXT_NOT_ENOUGH_GOLD", plain},
  };
  for (const auto& [tab, buy, text, color] : cases) {
    Open(tab);
    Tap(buy);
    EXPECT_EQ(TextOf("ToastText"), LocalText(text)) << buy;
    EXPECT_EQ(Popups()._toastText->color, color) << buy;
  }
}

TEST_F(ShopTest, BuyingACostumeDimsThoseNowTooDear) {
  LaunchToTitle();
  // Enough for the duelist until the plague is paid for. The card's plate is kept by reference, so
  // it must dim in place, without being rebuilt.
  Data()._aCoin(CostumePrice(2));
  const Node& plate = Open(SHOP::COSTUME).node().Require("duelist").Require("Plate");
  EXPECT_EQ(plate.opacity, 1);
  Tap("plague/Buy");
  Confirm();
  EXPECT_LT(plate.opacity, 1);
}

TEST_F(ShopTest, TheBackKeyClosesOneThingAtATime) {
  LaunchToTitle();
  Data()._coin(GunPrice(1));
  Open(SHOP::GUN);
  for (const char* opener : {"CurrentGun", "wasp", "gravedigger/Buy", "StatsTab", "SkillPip"}) {
    Tap(opener);
    // `StatsTab` opens nothing on top of the shop, so Escape is skipped there: it would close the
    // shop itself. It has to come before `SkillPip`, which lies on that tab.
    if (Popups().Stack().size() == 1) {
      EXPECT_STREQ(opener, "StatsTab");
      continue;
    }
    game().TapKey(Key::Escape);
    EXPECT_EQ(Popups().Stack().size(), 1u) << opener;
  }
  game().TapKey(Key::Escape);
  EXPECT_TRUE(Popups().Stack().empty());
  EXPECT_EQ(Data()._coin(), GunPrice(1));
}

TEST_F(ShopTest, TheDetailsOpenClearOfTheirCardAndOnTheScreen) {
  LaunchToTitle();
  ShopController& shop = Open(SHOP::GUN);
  const auto boundsOf = [](const Node& node) { return ToDesignSpace(node).Bounds(node.LocalRect()); };
  for (WeaponItem* gun : shop._weaponList) {
    if (!playtest::IsVisible(gun->node())) continue;
    gun->OnWeaponShowInfo();
    const Rect plate = boundsOf(*gun->_info->_contents);
    EXPECT_FALSE(plate.Overlaps(boundsOf(gun->node()))) << gun->_id;
    // Design space has its origin in the middle, so both edges are held to half the width: a plate
    // from −500 to 620 is judged by 620.
    EXPECT_LT(std::max(-plate.At({0, 0}).x, plate.At({1, 1}).x), kDesignSize.x / 2) << gun->_id;
  }
}

TEST_F(ShopTest, TheOlderScreenSellsFromTheSameSavedState) {
  LaunchToTitle();
  Node& screen = BuildOlderUpgradeScreen(game().world().root(), [] {});
  screen.SetActive(true);
  game().Wait(0.3);
  game().TapKey(Key::Escape);
  EXPECT_FALSE(screen.IsShown());

  // As if bought in the shop since it was last open.
  Data().PlayerDefLv(13);
  // The exact sum of what is bought below, so an empty purse at the end shows that each price was
  // taken once.
  Data()._coin(StatPrice(E::STATSTYPE::DEF, 13) + StatPrice(E::STATSTYPE::DEF, 14) + GunPrice(1));
  screen.SetActive(true);
  game().Wait(0.3);
  Tap("UpgradeGrd/Buy");
  EXPECT_NE(TextOf("UpgradeGrd/Gain").find(LocalText("TEXT_NEW_SKILL")), std::string::npos);
  Tap("UpgradeGrd/Buy");
  EXPECT_EQ(Data().PlayerDefLv(), 15);
  EXPECT_TRUE(IsVisible("UpgradeGrd/Max"));

  Tap("GunTab");
  // By now the purse holds the price of gun 1, too little for the wasp, which stays locked.
  Tap("wasp/Buy");
  Tap("gravedigger/Buy");
  Tap("gravedigger/Equip");
  EXPECT_TRUE(Data().GetItemData(2));
  EXPECT_EQ(Data()._coin(), 0);
  EXPECT_EQ(Data().PlayerEquipID(), 1);
  const float olderTotal = screen.Get<UpgradeController>()->_totalAtk;
  EXPECT_FLOAT_EQ(olderTotal, Open(SHOP::GUN)._totalAtk);
}

}  // namespace
}  // namespace vorne
