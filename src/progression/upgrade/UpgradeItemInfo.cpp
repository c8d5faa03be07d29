/*
 * Copies a gun's data into its row, and lets the player buy it, equip it or look at its details.
 * The row keeps its own lock flag and price, and redraws itself from them whenever the purse
 * changes. Equipping goes through the controller, which holds the current row, so the passives can
 * be swapped from the old gun to the new one.
 */
#include "progression/upgrade/UpgradeItemInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/text/LocalText.h"
#include "progression/achievement/AchievemantManager.h"
#include "progression/shop/ShopParts.h"
#include "progression/upgrade/UpgradeController.h"
#include "progression/upgrade/UpgradePopups.h"

namespace vorne {

void UpgradeItemInfo::SetItem(int id, bool locked) {
  const WeaponData& gun = Data()._weaponData.at(id);
  _id = id;
  _islocked = locked;
  _itemName = LocalText(gun._name);
  _itemDesc = LocalText(gun._desc);
  // The fraction is cut off, so 12.7 becomes 12, and the controller's totals use this whole number
  // too.
  _itemDamage = static_cast<int>(gun._damage);
  _itemPrice = gun._unlockGoldPrice;
  _itemPassive = gun._passive;

  // Both sets of labels are filled whatever the lock, so a purchase has just to switch which set
  // is shown.
  for (Label* name : {_itemNameText, _itemUnNameText}) name->text(_itemName);
  for (Label* damage : {_itemDmgText, _itemUnDmgText}) damage->text(DamageText(_itemDamage));
  _itemPriceText->text(std::to_string(_itemPrice));
  _itemImage->sprite = ShopSprites().GetGunSprite(gun._assetName);
  _itemSelected->sprite = ShopSprites()._selectSprite;
  ShowLook();
  Data().eventOnCoinChangeValue.Subscribe(this, &UpgradeItemInfo::ShowLook);
}

void UpgradeItemInfo::ShowLook() {
  _itemBG->sprite = _islocked ? ShopSprites()._weaponLockBG : ShopSprites()._weaponUnlockBG;
  _showButton->SetActive(_islocked);
  _showInfo->SetActive(!_islocked);
  // Having exactly the price is enough: at a price of 500 the mark shows with 499 coins and not
  // with 500.
  _itemCanBuy->node().SetActive(_islocked && Data()._coin() < _itemPrice);
}

void UpgradeItemInfo::OnItemBuyItem() {
  if (!_islocked || Data()._coin() < _itemPrice) return;
  // Unlocked first, so that the badges which the payment refreshes do not count this gun.
  Data().SetItemData(_id, false);
  Data().AddCoin(-_itemPrice);
  Achievements().CheckArchievemant(E::ACHIEVEMANT::GUNUNLOCK, 1);
  _islocked = false;
  // The payment may already have redrawn the row while its flag still said locked, so it is drawn
  // again.
  ShowLook();
}

void UpgradeItemInfo::OnItemSelectToEquip() {
  const UpgradeItemInfo* previous = _upgradeController->_currentItem;
  if (_islocked || previous == this) return;
  // The swap needs the old row's passives, so `previous` is read before `SetCurrentItem` replaces
  // it.
  SwapPassives(previous->_itemPassive, _itemPassive);
  _upgradeController->SetCurrentItem(*this);
  Passives()._weaponDamage = _itemDamage;
  Passives().ShowWeapon(Data()._weaponData.at(_id));
  // The totals take their passive skills from the saved gun.
  Data().PlayerEquipID(_id);
  _upgradeController->CalculateAll();
}

void UpgradeItemInfo::OnItemViewWeaponData() { _upgradeController->_showWeaponInfo->ShowWeaponInfo(*this); }

}  // namespace vorne
