#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/text/KeyedText.h"

namespace vorne {

class Image;
class Label;
class UpgradeController;

/// A gun on the older upgrade screen. It is bought at one press, with no question and no sound.
class UpgradeItemInfo : public Component {
 public:
  void SetItem(int id, bool locked);

  // The buttons.
  void OnItemBuyItem();
  void OnItemSelectToEquip();
  void OnItemViewWeaponData();

  // Set by the scene.
  UpgradeController* _upgradeController = nullptr;
  Image* _itemBG = nullptr;
  Image* _itemSelected = nullptr;
  Image* _itemImage = nullptr;
  /// The mark on a gun that is too dear.
  Image* _itemCanBuy = nullptr;
  /// Shown while it is locked, with the three labels after it.
  Node* _showButton = nullptr;
  Label* _itemNameText = nullptr;
  Label* _itemDmgText = nullptr;
  Label* _itemPriceText = nullptr;
  /// Shown once it is owned, with the two labels after it.
  Node* _showInfo = nullptr;
  Label* _itemUnNameText = nullptr;
  Label* _itemUnDmgText = nullptr;

  /// In the player's language.
  KeyedText _itemName, _itemDesc;
  int _itemDamage = 0;
  int _itemPrice = 0;
  std::vector<std::string> _itemPassive;

 private:
  void ShowLook();

  bool _islocked = true;
  int _id = 0;
};

}  // namespace vorne
