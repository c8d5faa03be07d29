#pragma once

#include "progression/shop/ShopItem.h"

namespace vorne {

class Label;
struct CostumeData;

/// A costume's card. Costumes are bought with gems.
class CostumeItem : public ShopItem {
 public:
  void SetItem(ShopController& controller, const CostumeData& data, bool isLocked, int ID);
  /// Only gives the card an owned gun's background.
  void SetLock(bool isLocked);
  /// Pays, unlocks and equips, if it is still for sale and the gems are still there.
  void CostumeBuy();
  /// The details, beside this card.
  void ShowInfo();

  // Set by the scene.
  Image* _costumeBG = nullptr;
  Image* _costumeSprite = nullptr;
  Label* _costumeName = nullptr;
  Label* _costumePrice = nullptr;

  const CostumeData* _data = nullptr;

 private:
  const std::vector<std::string>& PassiveIds() const override;
  ShopItem& EquippedRow() const override;
  bool CanAfford() const override;
  void ShowLook(bool locked) override;
  void ShowShortOfFunds() const override;
  void AskToConfirm() override;
  void Equip() override;
};

}  // namespace vorne
