#include "playtest/bots/Shopper.h"

#include "battle/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "foundation/data/DataManager.h"
#include "interface/hud/UIManager.h"
#include "playtest/Sight.h"
#include "playtest/bots/Autopilot.h"
#include "progression/shop/CostumeItem.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/UpgradeStatsInfo.h"
#include "progression/shop/WeaponItem.h"

namespace vorne::playtest {
namespace {

struct Offer {
  const char* tab;
  int price;
  const Node* row;
  bool needsConfirming;
};

/// Later guns and costumes are better, so the next one in the list is the one to save for.
std::optional<Offer> NextPurchase(const ShopController& shop) {
  const DataManager& data = Data();
  const int costume = data.PlayerCostumeID() + 1;
  if (costume < std::ssize(data._costumeData) && data.GetCostumeData(costume) &&
      data._costumeData[costume]._unlockPrice <= data._aCoin()) {
    return Offer{"CostumeTab", 0, &shop._costumeList[costume]->node(), true};
  }

  std::vector<Offer> offers;
  for (const UpgradeStatsInfo* stat : shop._statsList) {
    if (stat->index() < kMaxStatLevel) offers.push_back({"StatsTab", stat->price(), &stat->node(), false});
  }
  if (const int gun = data.PlayerEquipID() + 1; gun < std::ssize(data._weaponData)) {
    offers.push_back(
        {"GunTab", data._weaponData[gun]._unlockGoldPrice, &shop._weaponList[gun]->node(), true});
  }
  std::erase_if(offers, [&](const Offer& offer) { return offer.price > data._coin(); });
  return offers.empty() ? std::nullopt : std::optional(std::ranges::min(offers, {}, &Offer::price));
}

void CollectRewards(Autopilot& pilot) {
  const UIManager& ui = *Game()._uiMgr;
  if (!ui._showNoti->IsActive() && !ui._showNotiDAchive->IsActive()) return;
  pilot.Tap("Result/Achievements");
  for (const char* tab : {"NormalTab", "DailyTab"}) {
    pilot.Tap(tab);
    while (FindVisible("Collect")) pilot.Tap("Collect");
  }
  pilot.Tap("AchievementsClose");
}

}  // namespace

int GoShopping(Autopilot& pilot) {
  if (!GameManager::Instance() || !Game().IsGameResultActive()) return 0;
  CollectRewards(pilot);

  int bought = 0;
  while (const std::optional<Offer> offer = NextPurchase(*Game()._uiMgr->_upgrade)) {
    if (bought++ == 0) pilot.Tap("Result/Upgrades");
    pilot.Tap(offer->tab);
    pilot.Tap(offer->row->Require("Buy"));
    if (!offer->needsConfirming) continue;
    pilot.Tap("BuyConfirmation/Confirm");
    pilot.Tap("CloseUnlocked");
  }
  if (bought > 0) pilot.Tap("CloseShop");
  return bought;
}

}  // namespace vorne::playtest
