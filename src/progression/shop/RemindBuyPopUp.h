#pragma once

#include <string_view>

#include "engine/core/Node.h"

namespace vorne {

class CostumeItem;
class Image;
class Label;
class WeaponItem;

/// Asks before a gun or a costume is paid for. Show its node, then call `ShowPopUp`.
class RemindBuyPopUp : public Component {
 public:
  void ShowPopUp(WeaponItem& gun);
  void ShowPopUp(CostumeItem& costume);
  void OnBuy();
  void OnCancel();

  // Set by the scene.
  Image* _weaponPurchaseSpirte = nullptr;
  Image* _weaponSprite = nullptr;
  Image* _costumeSprite = nullptr;
  Image* _weaponBGCirlce = nullptr;
  Label* _weaponName = nullptr;
  Label* _weaponPrice = nullptr;
  Label* _remindText = nullptr;
  Label* _remindTitle = nullptr;
  Label* _yesButtonText = nullptr;
  Label* _noButtonText = nullptr;
  Node* _weaponBuy = nullptr;
  Node* _costumeBuy = nullptr;

 private:
  void Ask(std::string_view titleKey, const Label& name, const Label& price, const Image& currency);

  /// The card being bought: at most one of the two.
  WeaponItem* _data = nullptr;
  CostumeItem* _cdata = nullptr;
};

}  // namespace vorne
