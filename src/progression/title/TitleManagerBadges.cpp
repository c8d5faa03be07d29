// The marks that tell the player there is something to buy or to collect.
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/data/DataManager.h"
#include "progression/achievement/AchievemantManager.h"
#include "progression/shop/ShopController.h"
#include "progression/title/TitleManager.h"

namespace vorne {
namespace {

void ShowBadge(Node* mark, Node* otherMark, bool lit) {
  mark->SetActive(lit);
  otherMark->SetActive(lit);
}

}  // namespace

void TitleManager::CheckNoti() {
  ShowBadge(_showNotiWeapon, _showNotiOnWeapon, Data()._GunNotiState);
  ShowBadge(_SHOWNotiStats, _showNotiOnStats, Data()._StatsNotiState);
  _shopController->SetWeaponDeem();
  CheckNotiCostume();
}

void TitleManager::CheckNotiGuns() { ShowBadge(_showNotiWeapon, _showNotiOnWeapon, Data().CanAffordGun()); }

void TitleManager::CheckNotiStats() {
  ShowBadge(_SHOWNotiStats, _showNotiOnStats, Data().CanAffordStatLevel());
}

void TitleManager::CheckNotiCostume() {
  const DataManager& data = Data();
  // The first costume and the last are never for sale.
  for (int id = 1; id < std::ssize(data._costumeData) - 1; ++id) {
    const int price = data._costumeData[id]._unlockPrice;
    Log::Info(fmt::format("{}     {}", price, data._aCoin()));
    if (!data.GetCostumeData(id)) continue;
    const bool affordable = data._aCoin() >= price;
    ShowBadge(_showNotiCostume, _showNotiOnCostume, affordable);
    if (affordable) return;
  }
  // With every costume bought there is nothing left to buy, even if the gems were enough a moment ago.
  ShowBadge(_showNotiCostume, _showNotiOnCostume, false);
}

void TitleManager::CheckAchieve(bool state) { ShowBadge(_showNoti, _showNotiOnAchieve, state); }

void TitleManager::CheckDAchieve(bool state) { ShowBadge(_showNotiDAchive, _showNotiOnDAchieve, state); }

void TitleManager::CheckNotiArchieve() { _showNoti->SetActive(!Achievements()._achieveClear.empty()); }

bool TitleManager::CheckDaily() const {
  return AchievemantManager::CountSlots(AchievemantManager::SlotState::Waiting) > 0;
}

}  // namespace vorne
