/*
 * Runs the shop panel: it fills the card lists from the tables and the saved ids, turns the pages,
 * and works out the player's totals. OnShow calls SetWeapon and SetCostume, which record the
 * equipped rows, and then CalculateAll, which reads the equipped gun's damage. A costume card
 * calls back when it is equipped, to become the current row and to have the totals worked out
 * again.
 */
#include "progression/shop/ShopController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
#include "progression/shop/CostumeItem.h"
#include "progression/shop/ShopParts.h"
#include "progression/shop/UpgradeStatsInfo.h"
#include "progression/shop/WeaponItem.h"

namespace vorne {
namespace {

/// A list that is this near an end, as a share of its travel, has nothing more on that side.
constexpr float kListEnd = 0.02f;

// Grows in a straight line with the level: at 2 a level, level 3 gives 6.
float BoughtGain(E::STATSTYPE stat) { return GainPerLevel(stat) * Data().GetUpgrade(stat); }

}  // namespace

void ShopController::OnShow() {
  Popups().Push(node());
  _upgradeStatsText->text(LocalText("TEXT_UPGRADE"));
  _upgradeWeaponText->text(LocalText("TEXT_WEAPON"));
  _upgradeCostumeText->text(LocalText("TEXT_COSTUME"));
  _atkText->text(LocalText("TEXT_STAT_ATK"));
  _defText->text(LocalText("TEXT_STAT_DEF"));
  _spdText->text(LocalText("TEXT_STAT_SPD"));
  _criText->text(LocalText("TEXT_STAT_CRT"));
  SetWeapon();
  SetCostume();
  // Last, because it reads currentWeapon, which is null until SetWeapon first finds the row with
  // the saved id.
  CalculateAll();
}

void ShopController::CloseShop() {
  Popups().Remove(node());
  PlaySFX("SFX_bt_cancel");
  _gunShop->SetActive(false);
  _stats->SetActive(false);
  node().SetActive(false);
}

void ShopController::_upgrade(E::SHOP tab) {
  OpenShop(tab);
  upgrade = tab;
}

void ShopController::PressTab(E::SHOP tab) {
  PlaySFX("SFX_bt_ok");
  _upgrade(tab);
}

void ShopController::OpenShop(E::SHOP whatShop) {
  const bool stats = whatShop == E::SHOP::STATS;
  const bool guns = whatShop == E::SHOP::GUN;
  const bool costumes = whatShop == E::SHOP::COSTUME;
  // Any other value leaves the open page as it is; without this test all three pages would be
  // turned off.
  if (!stats && !guns && !costumes) return;

  _stats->SetActive(stats);
  _gunShop->SetActive(guns);
  _costume->SetActive(costumes);
  const UpgradeItemSprite& sprites = _sprite();
  _statsShoptabSprite->sprite = stats ? sprites._tabOnSprite : sprites._tabOffSprite;
  _gunShoptabSprite->sprite = guns ? sprites._tabOnSprite : sprites._tabOffSprite;
  _costumeShoptabSprite->sprite = costumes ? sprites._tabOnCostumeSprite : sprites._tabOffCostumeSprite;
  if (stats) {
    _arrowLeft->SetActive(false);
    _arrowRight->SetActive(false);
  }
}

// Positions run from 0 to 1: at 0.01 only the right arrow shows, at 0.5 both, at 0.99 only the
// left.
void ShopController::OnValueChanged(Vec2 position) {
  _arrowLeft->SetActive(position.x > kListEnd);
  _arrowRight->SetActive(position.x < 1 - kListEnd);
}

void ShopController::CalculateAll() {
  const PassiveEffect passives = Passives().GetPassiveData();
  const PlayerData& player = Data()._playerData;
  // Flat parts are added first and the passive bonus scales their sum: base 10, bought 6, gun 12
  // and a bonus of 0.25 give 28 * 1.25 = 35.
  _totalAtk =
      (player._attack + BoughtGain(E::STATSTYPE::ATK) + currentWeapon->_damage) * (1 + passives._totalDmgUp);
  _totalDef = (player._defence + BoughtGain(E::STATSTYPE::DEF)) * (1 + passives._totalDefUp);
  _totalSpd = (player._attackRate + BoughtGain(E::STATSTYPE::SPD)) * (1 + passives._speedUp);
  // The critical bonus is added to the rate and does not scale it. The rate is a fraction until it
  // is shown: 0.155 reads as 15.5 %.
  _totalCrt = player._critRate + passives._critUp;

  _userAtkText->text(TotalText(_totalAtk));
  _userDefText->text(FormatText("{0} %", TotalText(_totalDef)));
  _userSpdText->text(FormatText("{0} /s", TotalText(_totalSpd)));
  _userCriText->text(FormatText("{0} %", TotalText(_totalCrt * 100)));
}

void ShopController::SetWeaponDeem() {
  // Until the first showing the rows are empty, and that showing marks them itself.
  if (!currentWeapon) return;
  for (WeaponItem* row : _weaponList) row->SetLock(row != currentWeapon && Data().GetItemData(row->_id));
  // Setting a costume's lock to its present value leaves the state alone but runs ShowLook again,
  // which fades or restores the price.
  for (CostumeItem* row : _costumeList) row->_itemUnlock(row->_itemUnlock());
  for (UpgradeStatsInfo* row : _statsList) row->SetPrice();
}

void ShopController::SetWeapon() {
  for (int id = 0; id < std::ssize(_weaponList); ++id) {
    WeaponItem& row = *_weaponList[id];
    const bool equipped = id == Data().PlayerEquipID();
    row.SetItem(*this, Data()._weaponData.at(id), !equipped && Data().GetItemData(id), id);
    row.MarkEquipped(equipped);
    if (!equipped) continue;
    // Moves the list's content by one card pitch per id, to bring the equipped card into view: id
    // 3 gives -600.
    _verticalScrollRect->position.x = -kCardPitch * id;
    _currentWeapon(&row);
  }
}

void ShopController::SetCostume() {
  for (int id = 0; id < std::ssize(_costumeList); ++id) {
    CostumeItem& row = *_costumeList[id];
    const bool equipped = id == Data().PlayerCostumeID();
    row.SetItem(*this, Data()._costumeData.at(id), Data().GetCostumeData(id), id);
    // Follows SetItem because it reads the lock state that SetItem stores.
    row.MarkEquipped(equipped);
    if (equipped) _currentCostume(&row);
  }
}

void ShopController::_currentWeapon(WeaponItem* row) {
  SetCurrentWeapon(*row->_data);
  currentWeapon = row;
}

// The row must not be null and must have been filled by SetItem, since its data is read at once.
void ShopController::_currentCostume(CostumeItem* row) {
  SetCurrentCostume(*row->_data);
  currentCostume = row;
}

void ShopController::SetCurrentWeapon(const WeaponData& gun) {
  _gunName->text(LocalText(gun._name));
  _gunDesc->text(DamageText(gun._damage));
  _gunSprite->sprite = _sprite().GetGunSprite(gun._assetName);
  Passives().ShowWeapon(gun);
  ShowPassiveIcons(_gunPassive, gun._passive);
}

void ShopController::SetCurrentCostume(const CostumeData& costume) {
  _costumeOnOff->SetActive(costume._type != E::COSTUMETYPE::FREE);
  ShowPassiveIcons(_costumePassive, costume._passive);
}

void ShopController::OnShowCurrentWeapon() {
  PlaySFX("SFX_quest_paper");
  currentWeapon->OnWeaponShowInfo(*weaponPosition);
}

}  // namespace vorne
