#pragma once

#include "engine/text/KeyedText.h"
#include "progression/shop/ShopItem.h"

namespace vorne {

class Label;
struct WeaponData;

/// A gun's card. Guns are bought with gold.
class WeaponItem : public ShopItem {
 public:
  void SetItem(ShopController& controller, const WeaponData& data, bool isLocked, int ID);
  void SetLock(bool isLocked) { _itemUnlock(isLocked); }
  /// Pays, unlocks and equips, if it is still for sale and the gold is still there.
  void WeaponBuy();
  /// The details, beside this card.
  void OnWeaponShowInfo();
  /// The details, as those of the equipped gun.
  void OnWeaponShowInfo(const Node& position);
  /// The colour of its rarity.
  Color Tint(float alpha) const;

  // Set by the scene.
  Image* _weaponBG = nullptr;
  Image* _weaponSprite = nullptr;
  Label* _weaponName = nullptr;
  Label* _weaponDmg = nullptr;
  Label* _weaponPrice = nullptr;

  const WeaponData* _data = nullptr;
  float _damage = 0;

 private:
  const std::vector<std::string>& PassiveIds() const override;
  ShopItem& EquippedRow() const override;
  bool CanAfford() const override;
  void ShowLook(bool locked) override;
  void ShowShortOfFunds() const override;
  void AskToConfirm() override;
  void Equip() override;

  void ShowInfo(const Node& position, bool isCurrentWeapon);

  /// In the player's language.
  KeyedText _name;
  /// A text key.
  std::string _desc;
  E::UNLOCKTYPE _type = E::UNLOCKTYPE::GOLD;
  int _unlockGoldPrice = 0;
  std::vector<std::string> _passive;
};

}  // namespace vorne
