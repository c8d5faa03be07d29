/*
 * Asks the player to confirm a purchase and passes the answer to the card. ShowPopUp records the
 * card in one of two pointers and clears the other, Ask switches the matching nodes by them, and
 * OnBuy calls the buy method of whichever is set.
 */
#include "progression/shop/RemindBuyPopUp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
#include "progression/shop/CostumeItem.h"
#include "progression/shop/WeaponItem.h"

namespace vorne {
namespace {

constexpr float kCircleAlpha = 70 / 255.0f;

}  // namespace

void RemindBuyPopUp::ShowPopUp(WeaponItem& gun) {
  _data = &gun;
  _cdata = nullptr;
  _weaponBGCirlce->color = gun.Tint(kCircleAlpha);
  _weaponSprite->sprite = gun._weaponSprite->sprite;
  Ask("TEXT_BUY_CONFIRM_TITLE", *gun._weaponName, *gun._weaponPrice, *gun._paymantSprite);
}

void RemindBuyPopUp::ShowPopUp(CostumeItem& costume) {
  _data = nullptr;
  _cdata = &costume;
  _costumeSprite->sprite = costume._costumeSprite->sprite;
  Ask("TEXT_COSTUME_BUY_CONFIRM_TITLE", *costume._costumeName, *costume._costumePrice,
      *costume._paymantSprite);
}

// Name, price and currency are copied from the card's own widgets, so the popup repeats what the
// card shows at that moment. The two pointers must be set already, as they choose which buy node
// is on.
void RemindBuyPopUp::Ask(std::string_view titleKey, const Label& name, const Label& price,
                         const Image& currency) {
  _remindTitle->text(LocalText(titleKey));
  _remindText->text(LocalText("TEXT_BUY_CONFIRM_DESC"));
  _yesButtonText->text(LocalText("TEXT_CONFIRM_CAPS"));
  _noButtonText->text(LocalText("TEXT_CANCEL_CAPS"));
  _weaponBuy->SetActive(_data != nullptr);
  _costumeBuy->SetActive(_cdata != nullptr);
  _weaponPurchaseSpirte->sprite = currency.sprite;
  _weaponName->text(name.text());
  _weaponPrice->text(price.text());
  Popups().Push(node());
}

void RemindBuyPopUp::OnBuy() {
  // Comes off the popup list before the purchase, because a bought costume pushes a popup of its
  // own.
  Popups().Remove(node());
  PlaySFX("SFX_bt_ok");
  if (_data) _data->WeaponBuy();
  if (_cdata) _cdata->CostumeBuy();
  node().SetActive(false);
}

void RemindBuyPopUp::OnCancel() {
  Popups().Remove(node());
  PlaySFX("SFX_bt_cancel");
  _data = nullptr;
  _cdata = nullptr;
  node().SetActive(false);
}

}  // namespace vorne
