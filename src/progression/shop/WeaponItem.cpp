/*
 * Fills a gun's card and carries out its purchase, its equipping and the opening of its details.
 * SetItem copies the gun's data and hands the rest to the base class through Fill. The overrides
 * supply what is particular to guns: the gold check, the look, the confirmation popup and what
 * equipping changes. The shop controller holds the equipped card, which Equip replaces and
 * EquippedRow reads.
 */
#include "progression/shop/WeaponItem.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
#include "progression/achievement/AchievemantManager.h"
#include "progression/shop/BuyWeaponInfo.h"
#include "progression/shop/RemindBuyPopUp.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopParts.h"
#include "progression/shop/WeaponItemInfo.h"

namespace vorne {

void WeaponItem::SetItem(ShopController& controller, const WeaponData& data, bool isLocked, int ID) {
  // Kept as a pointer and read later by Tint and WeaponBuy, so the data has to outlive the card.
  _data = &data;
  _name = LocalText(data._name);
  _desc = data._desc;
  _damage = data._damage;
  _type = data._type;
  _unlockGoldPrice = data._unlockGoldPrice;
  _passive = data._passive;
  _weaponSprite->sprite = _sprite().GetGunSprite(data._assetName);
  _weaponName->text(_name);
  _weaponDmg->text(DamageText(_damage));
  _weaponPrice->text(std::to_string(_unlockGoldPrice));
  Fill(controller, _passive, isLocked, ID);
}

const std::vector<std::string>& WeaponItem::PassiveIds() const { return _passive; }
// Needs a current weapon to be set, since it is dereferenced unchecked.
ShopItem& WeaponItem::EquippedRow() const { return *_controller->_currentWeapon(); }
bool WeaponItem::CanAfford() const { return Data()._coin() >= _unlockGoldPrice; }
void WeaponItem::AskToConfirm() { _controller->_remindPopUp->ShowPopUp(*this); }

Color WeaponItem::Tint(float alpha) const {
  // Brings channels of 0 to 255 down to 0 to 1, so 51 becomes 0.2.
  return {_data->_rgb.at(0) / 255, _data->_rgb.at(1) / 255, _data->_rgb.at(2) / 255, alpha};
}

void WeaponItem::ShowLook(bool locked) {
  const UpgradeItemSprite& sprites = _sprite();
  if (locked && _type == E::UNLOCKTYPE::GOLD) ShowPrice(sprites._coinPurchase);
  _weaponBG->sprite = locked ? sprites._weaponLockBG : sprites._weaponUnlockBG;
}

void WeaponItem::ShowShortOfFunds() const {
  Popups().ActiveTostPopUp(LocalText("TEXT_NOT_ENOUGH_GOLD"), kRefusalColor, _sprite()._toastNoti.at(0));
}

void WeaponItem::WeaponBuy() {
  // GetItemData is true while the gun is for sale, and the SetItemData below turns it false, so
  // calling this again for the same gun charges nothing. The funds are checked last, only for a
  // gun that can be bought.
  if (_type != E::UNLOCKTYPE::GOLD || !Data().GetItemData(_id) || !CheckFunds()) return;
  Data().AddCoin(-_unlockGoldPrice);
  TrackingManager::TrackGoldUse(_unlockGoldPrice, TrackingManager::GoldUseType::Buy_weapon);
  TrackingManager::TrackBuyWeapon(_data->_id);
  AnalyticsManager::WeaponBuy(_data->_name);

  _itemUnlock(false);
  PlaySFX("SFX_success");
  _controller->_showBuyInfo->node().SetActive(true);
  _controller->_showBuyInfo->ShowBuyWeaponInfo(*this);
  Data().SetItemData(_id, false);
  Achievements().CheckArchievemant(E::ACHIEVEMANT::GUNUNLOCK, 1);
  OnItemSelectToEquip();
  // Comes after the payment and the saved unlock, so it works from the new state of both.
  Data().CheckCoinUseable();
}

void WeaponItem::Equip() {
  _controller->_currentWeapon(this);
  Passives()._weaponDamage = _damage;
  Data().PlayerEquipID(_id);
  _controller->_playerAni->SetTrigger("Equip");
}

void WeaponItem::OnWeaponShowInfo() {
  PlaySFX("SFX_quest_paper");
  ShowInfo(*_infoTransform, false);
}

void WeaponItem::OnWeaponShowInfo(const Node& position) { ShowInfo(position, true); }

void WeaponItem::ShowInfo(const Node& position, bool isCurrentWeapon) {
  _info->node().SetActive(true);
  // The name is already translated, while the description goes over as a key that the popup looks
  // up.
  _info->ShowInfo(_weaponSprite->sprite, _name, _desc, _damage, _passive, position, isCurrentWeapon);
}

}  // namespace vorne
