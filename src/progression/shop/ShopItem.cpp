/*
 * Carries the steps common to gun and costume cards and leaves look, price and saving to the
 * subclass. Fill sets a card up, OnWeaponBuy leads to the confirmation popup, and
 * OnItemSelectToEquip moves the equipped mark and the passive skills from the old card to this
 * one.
 */
#include "progression/shop/ShopItem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/sound/SoundManager.h"
#include "progression/shop/RemindBuyPopUp.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopParts.h"

namespace vorne {
namespace {

constexpr float kPaymentIconY = -3.6f;

}  // namespace

void ShopItem::Fill(ShopController& controller, const std::vector<std::string>& passives, bool isLocked,
                    int id) {
  _controller = &controller;
  ShowPassiveIcons(_skillSprite, passives);
  _id = id;
  // Last, because ShowLook may pick its pictures by the id set above.
  _itemUnlock(isLocked);
}

void ShopItem::_itemUnlock(bool locked) {
  _unlockInfo->SetActive(!locked && !_selectedSprite->IsActive());
  _lockInfo->SetActive(locked);
  ShowLook(locked);
  itemUnlock = locked;
}

// This and _itemUnlock each read what the other sets, so the equip button shows only on an owned
// card that is not equipped.
void ShopItem::MarkEquipped(bool equipped) {
  _selectedSprite->SetActive(equipped);
  _unlockInfo->SetActive(!equipped && !itemUnlock);
}

void ShopItem::ShowPrice(const Sprite* currency) {
  _paymantSprite->node().position.y = kPaymentIconY;
  _deemd->alpha(CanAfford() ? 1 : kTooDearAlpha);
  _paymantSprite->sprite = currency;
  _paymantSprite->SetNativeSize();
}

bool ShopItem::CheckFunds() const {
  if (CanAfford()) return true;
  ShowShortOfFunds();
  PlaySFX("SFX_bt_unable");
  return false;
}

void ShopItem::OnWeaponBuy() {
  if (!CheckFunds()) return;
  PlaySFX("SFX_bt_ok");
  _controller->_remindPopUp->node().SetActive(true);
  AskToConfirm();
}

void ShopItem::OnItemSelectToEquip() {
  PlaySFX("SFX_gunSelect");
  // Taken before Equip changes which row this is. The totals wait for the end, as they need the
  // new skills and gear.
  ShopItem& previous = EquippedRow();
  if (&previous == this) return;
  previous.MarkEquipped(false);
  MarkEquipped(true);
  SwapPassives(previous.PassiveIds(), PassiveIds());
  Equip();
  _controller->CalculateAll();
}

}  // namespace vorne
