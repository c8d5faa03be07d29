/*
 * Fills the popup that presents a new purchase. Each ShowBuyWeaponInfo overload remembers its card
 * and copies the picture, then Present does what both kinds share; OnCloseBuyInfo forgets the card
 * and hides the popup.
 */
#include "progression/shop/BuyWeaponInfo.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "progression/shop/CostumeItem.h"
#include "progression/shop/WeaponItem.h"

namespace vorne {
namespace {

// The float divisor matters: 100 / 255 in whole numbers would be 0, and this is about 0.39.
constexpr float kLightAlpha = 100 / 255.0f;
constexpr Color kSoot = Color::Bytes(25, 37, 39);

}  // namespace

void BuyWeaponInfo::ShowBuyWeaponInfo(const WeaponItem& gun) {
  _data = &gun;
  _image->color = gun.Tint(kLightAlpha);
  _weaponImage->sprite = gun._weaponSprite->sprite;
  Present(*gun._weaponName, true);
}

void BuyWeaponInfo::ShowBuyWeaponInfo(const CostumeItem& costume) {
  _cData = &costume;
  _costumeImage->sprite = costume._costumeSprite->sprite;
  Present(*costume._costumeName, false);
}

// Both sets of nodes are switched on each call, so nothing of the other kind stays on from an
// earlier purchase.
void BuyWeaponInfo::Present(const Label& name, bool isGun) {
  Popups().Push(node());
  _weaponName->text(name.text());
  _particle->startColor = _particle1->startColor = kSoot;
  _gunUnLock->SetActive(isGun);
  _weaponImage->node().SetActive(isGun);
  _costumeUnLock->SetActive(!isGun);
  _costumeImage->node().SetActive(!isGun);
}

void BuyWeaponInfo::OnCloseBuyInfo() {
  Popups().Remove(node());
  PlaySFX("SFX_bt_cancel");
  _data = nullptr;
  _cData = nullptr;
  node().SetActive(false);
}

void BuyWeaponInfo::OnShare() { PlaySFX("SFX_bt_ok"); }

}  // namespace vorne
