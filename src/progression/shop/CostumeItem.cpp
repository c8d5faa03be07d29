/*
 * Supplies the costume side of a shop card: its look, price, purchase and saved choice. The base
 * class ShopItem runs the shared steps and calls back into these overrides, so SetItem must have
 * stored the data and the controller before a button is pressed. CostumeBuy is reached through the
 * confirmation popup and ends by equipping the costume along the same path as the equip button.
 */
#include "progression/shop/CostumeItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
#include "progression/shop/BuyWeaponInfo.h"
#include "progression/shop/RemindBuyPopUp.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopParts.h"
#include "progression/shop/WeaponItemInfo.h"

namespace vorne {

void CostumeItem::SetItem(ShopController& controller, const CostumeData& data, bool isLocked, int ID) {
  // Stored before Fill, which draws the card through ShowLook and there reads the type and the
  // price.
  _data = &data;
  _costumePrice->text(std::to_string(data._unlockPrice));
  _costumeName->text(LocalText(data._name));
  _costumeName->color = {data._rgb.at(0), data._rgb.at(1), data._rgb.at(2), 1};
  Fill(controller, data._passive, isLocked, ID);
}

void CostumeItem::SetLock(bool) { _costumeBG->sprite = _sprite()._weaponUnlockBG; }

const std::vector<std::string>& CostumeItem::PassiveIds() const { return _data->_passive; }
ShopItem& CostumeItem::EquippedRow() const { return *_controller->_currentCostume(); }
bool CostumeItem::CanAfford() const { return Data()._aCoin() >= _data->_unlockPrice; }
void CostumeItem::AskToConfirm() { _controller->_remindPopUp->ShowPopUp(*this); }

void CostumeItem::ShowLook(bool locked) {
  const UpgradeItemSprite& sprites = _sprite();
  _costumeSprite->sprite = (locked ? sprites._costumeLock : sprites._costumeUnlock).at(_id);
  if (locked && _data->_type == E::COSTUMETYPE::COIN) ShowPrice(sprites._aCoinPurchase);
  _costumeBG->sprite = locked ? sprites._costuneLockBG : sprites._costuneUnlockBG;
}

void CostumeItem::ShowShortOfFunds() const {
  Popups().ActiveTostPopUp(LocalText("TEXT_NOT_ENOUGH_COIN"), kRefusalColor, Popups()._toastaCoin);
}

void CostumeItem::CostumeBuy() {
  // Funds are tested again because the popup stands between the first test and the payment.
  // GetCostumeData is true while the costume is locked, so one already owned is not charged for
  // again.
  if (_data->_type != E::COSTUMETYPE::COIN || !Data().GetCostumeData(_id) || !CheckFunds()) return;
  Data().AddACoin(-_data->_unlockPrice);
  TrackingManager::TrackBuyCostume(_data->_id);

  // Unlocking comes before the popup, which copies the card's picture and would otherwise show the
  // locked one.
  _itemUnlock(false);
  PlaySFX("SFX_success");
  _controller->_showBuyInfo->node().SetActive(true);
  _controller->_showBuyInfo->ShowBuyWeaponInfo(*this);
  Data().SetCostumeData(_id, false);
  OnItemSelectToEquip();
  Data().CheckCoinUseable();
}

void CostumeItem::Equip() {
  _controller->_currentCostume(this);
  Passives().SetCostumeData(_id);
  Data().SetUserCostumeID(_id);
}

void CostumeItem::ShowInfo() {
  PlaySFX("SFX_quest_paper");
  _info->node().SetActive(true);
  _info->ShowInfo(_costumeSprite->sprite, _costumeName->text(), _data->_desc, 0, _data->_passive,
                  *_infoTransform, false);
}

}  // namespace vorne
