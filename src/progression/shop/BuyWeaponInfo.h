#pragma once

#include "engine/core/Node.h"

namespace vorne {

class CostumeItem;
class Image;
class Label;
class ParticleSystem;
class WeaponItem;

/// Shows off a gun or a costume that has just been bought. Show its node, then call `ShowBuyWeaponInfo`.
class BuyWeaponInfo : public Component {
 public:
  void ShowBuyWeaponInfo(const WeaponItem& gun);
  void ShowBuyWeaponInfo(const CostumeItem& costume);
  void OnCloseBuyInfo();
  // There is nowhere to share to, so these two have no button.
  void OnShare();
  void OnFacebookShare() {}

  // Set by the scene.
  ParticleSystem* _particle = nullptr;
  ParticleSystem* _particle1 = nullptr;
  /// The light behind a gun.
  Image* _image = nullptr;
  Label* _weaponName = nullptr;
  Image* _weaponImage = nullptr;
  Image* _costumeImage = nullptr;
  Node* _gunUnLock = nullptr;
  Node* _costumeUnLock = nullptr;

 private:
  void Present(const Label& name, bool isGun);

  // The row on show.
  const WeaponItem* _data = nullptr;
  const CostumeItem* _cData = nullptr;
};

}  // namespace vorne
