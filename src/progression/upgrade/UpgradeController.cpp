/*
 * Fills the older upgrade screen from the saved state and adds up the gunner's four totals. A
 * showing sets up the gun rows, then the dials, then the totals, and that order matters because
 * the totals read both the current row and the dials' levels. Later the rows and dials call
 * `CalculateAll` themselves, after a change of gun or a bought level. Turning between the two
 * pages is separate and touches none of these numbers.
 */
#include "progression/upgrade/UpgradeController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/text/LocalText.h"
#include "progression/shop/ShopParts.h"
#include "progression/upgrade/UpgradeItemInfo.h"
#include "progression/upgrade/UpgradeStats.h"

namespace vorne {
namespace {

/// A total, and in small print how much of it is the gunner's own and how much his gear's.
std::string Breakdown(const std::string& caption, float total, float base, float bonus) {
  return FormatText("{0} {1} <color=silver><size=20>({2} + <color=red>{3}</color>)</size></color>", caption,
                    TotalText(total), TotalText(base), TotalText(bonus));
}

}  // namespace

// Everything is read afresh at each showing, because the shop changes the same saved state.
void UpgradeController::OnCreate() {
  ATK = StatCaption(E::STATSTYPE::ATK);
  DEF = StatCaption(E::STATSTYPE::DEF);
  SPD = StatCaption(E::STATSTYPE::SPD);
  CRT = LocalText("TEXT_STAT_CRT");
}

void UpgradeController::OnShow() {
  Popups().Push(node());
  for (int id = 0; id < std::ssize(_itemList); ++id) {
    // The saved id has to match a row, since `CalculateAll` reads `_currentItem` without a check.
    // The equipped gun is shown as owned even if its saved lock is still set.
    const bool equipped = id == Data().PlayerEquipID();
    _itemList[id]->SetItem(id, !equipped && Data().GetItemData(id));
    if (equipped) SetCurrentItem(*_itemList[id]);
  }
  // Loaded here as well as in the dials' own `OnShow`, so that the totals below do not depend on
  // which of them is shown first.
  for (UpgradeStats* dial : _statsList) dial->Load();
  CalculateAll();
}

void UpgradeController::_upgrade(E::SHOP tab) {
  OpenShop(tab);
  upgrade = tab;
}

void UpgradeController::OpenShop(E::SHOP whatShop) {
  const bool stats = whatShop == E::SHOP::STATS;
  // A tab without a page here, such as COSTUME, leaves the pages and the tabs' pictures as they
  // were.
  if (!stats && whatShop != E::SHOP::GUN) return;
  stats ? OnOpenStatShop() : OnOpenGunShop();
  const UpgradeItemSprite& sprites = _sprite();
  _statsShoptabSprite->sprite = stats ? sprites._tabOnSprite : sprites._tabOffSprite;
  _gunShoptabSprite->sprite = stats ? sprites._tabOffSprite : sprites._tabOnSprite;
}

void UpgradeController::OnOpenStatShop() {
  _gunShop->SetActive(false);
  _stats->SetActive(true);
}

void UpgradeController::OnOpenGunShop() {
  _stats->SetActive(false);
  _gunShop->SetActive(true);
}

void UpgradeController::OnStatsView() {
  if (!_stats->IsActive()) _upgrade(E::SHOP::STATS);
}

void UpgradeController::OnGunShopView() {
  if (!_gunShop->IsActive()) _upgrade(E::SHOP::GUN);
}

// This changes the pointer and the panel but neither saves the choice nor renews the totals;
// `OnItemSelectToEquip` does both.
void UpgradeController::SetCurrentItem(UpgradeItemInfo& row) {
  _currentItem = &row;
  for (UpgradeItemInfo* each : _itemList) each->_itemSelected->node().SetActive(each == &row);
  _showInfoSprite->sprite = row._itemImage->sprite;
  _showInfoName->text(row._itemName);
  _showInfoDmg->text(DamageText(row._itemDamage));
  // The slot moves on just when an icon is used. With one skill the first icon takes slot 0, then
  // 1 < 1 fails and the second icon is hidden. A third skill would not be shown.
  std::size_t slot = 0;
  for (Image* icon : {_showInfoSkillOne, _showInfoSkillTwo}) {
    const bool used = slot < row._itemPassive.size();
    icon->node().SetActive(used);
    if (used) icon->sprite = _sprite().GetIconSprite(Data().GetPassiveData(row._itemPassive[slot++])._icon);
  }
}

// Taken from the dial's own level and not from the save, so a level bought with `_Save` off counts
// too.
float UpgradeController::BoughtGain(E::STATSTYPE stat) const {
  return _statsList.at(E::Index(stat))->_showCurrentUpgradeStat();
}

void UpgradeController::CalculateAll() {
  const PassiveEffect passives = Passives().GetPassiveData();
  const PlayerData& player = Data()._playerData;
  _AtkB = player._attack + BoughtGain(E::STATSTYPE::ATK);
  _DefB = player._defence + BoughtGain(E::STATSTYPE::DEF);
  // The percentage applies to the gun's damage as well as the gunner's own attack. With 15 of his
  // own, a gun of 20 and a bonus of 0.1, the total is 38.5, of which 23.5 counts as gear. Defence
  // has no part from the gun.
  _totalAtk = (_AtkB + _currentItem->_itemDamage) * (1 + passives._totalDmgUp);
  _totalDef = _DefB * (1 + passives._totalDefUp);
  _AtkC = _totalAtk - _AtkB;
  _DefC = _totalDef - _DefB;
  _totalSpd = player._attackRate + BoughtGain(E::STATSTYPE::SPD);
  _totalCrt = player._critRate + passives._critUp;

  _showStatList.at(0)->text(Breakdown(ATK, _totalAtk, _AtkB, _AtkC));
  _showStatList.at(1)->text(Breakdown(DEF, _totalDef, _DefB, _DefC));
  _showStatList.at(2)->text(FormatText("{0} {1} /s", SPD, TotalText(_totalSpd)));
  // The critical rate is kept as a fraction, so 0.05 is shown as 5 %.
  _showStatList.at(3)->text(FormatText("{0} {1} %", CRT, TotalText(_totalCrt * 100)));
}

}  // namespace vorne
