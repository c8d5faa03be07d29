#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "progression/shop/ShopParts.h"

namespace vorne {

class CanvasGroup;
class Image;
class ShopController;
class WeaponItemInfo;
struct Sprite;

/// A card of the shop's lists: what guns and costumes do alike. It is locked, owned or equipped.
class ShopItem : public Component {
 public:
  /// True while it is LOCKED. Setting it changes the look, not the saved ownership.
  bool _itemUnlock() const { return itemUnlock; }
  void _itemUnlock(bool locked);
  /// Shows the equipped mark in place of the equip button, or takes it off.
  void MarkEquipped(bool equipped);

  /// The buy button: asks for confirmation if the player can pay.
  void OnWeaponBuy();
  /// The equip button. It does not test ownership, so it sits on owned cards only.
  void OnItemSelectToEquip();

  // Set by the scene.
  WeaponItemInfo* _info = nullptr;
  Node* _infoTransform = nullptr;
  CanvasGroup* _deemd = nullptr;
  Image* _paymantSprite = nullptr;
  std::vector<Image*> _skillSprite;
  /// Shown while it is owned but not equipped; while it is locked; while it is equipped.
  Node* _unlockInfo = nullptr;
  Node* _lockInfo = nullptr;
  Node* _selectedSprite = nullptr;

  int _id = 0;

 protected:
  static const UpgradeItemSprite& _sprite() { return ShopSprites(); }
  void Fill(ShopController& controller, const std::vector<std::string>& passives, bool isLocked, int id);
  /// For the locked look of something that is for sale.
  void ShowPrice(const Sprite* currency);
  /// Whether the player can pay. If not, he is told so.
  bool CheckFunds() const;

  /// The toast that says the purse is too light is pure red.
  static constexpr Color kRefusalColor{1, 0, 0, 1};

  ShopController* _controller = nullptr;

 private:
  virtual const std::vector<std::string>& PassiveIds() const = 0;
  virtual ShopItem& EquippedRow() const = 0;
  virtual bool CanAfford() const = 0;
  virtual void ShowLook(bool locked) = 0;
  virtual void ShowShortOfFunds() const = 0;
  virtual void AskToConfirm() = 0;
  /// Makes this the equipped row, and saves that.
  virtual void Equip() = 0;

  bool itemUnlock = true;
};

}  // namespace vorne
