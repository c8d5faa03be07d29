#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "foundation/Enums.h"
#include "progression/shop/ShopParts.h"

namespace vorne {

class Animator;
class BuyWeaponInfo;
class CostumeItem;
class Image;
class Label;
class ParticleSystem;
class RemindBuyPopUp;
class UpgradeItemSprite;
class UpgradeStatsInfo;
class WeaponItem;
struct CostumeData;
struct WeaponData;

/// The shop panel of the title and of the battle. To open it, show its node and then set `_upgrade`.
class ShopController : public Component {
 public:
  /// The current tab.
  E::SHOP _upgrade() const { return upgrade; }
  void _upgrade(E::SHOP tab);
  /// Turns to a page without storing the tab.
  void OpenShop(E::SHOP whatShop);

  // The buttons.
  void OnOpenStats() { PressTab(E::SHOP::STATS); }
  void OnOpenGunShop() { PressTab(E::SHOP::GUN); }
  void OnOpenCostumeShop() { PressTab(E::SHOP::COSTUME); }
  void OnShowCurrentWeapon();
  void CloseShop();
  /// A list has scrolled: an arrow shows on each side that has more.
  void OnValueChanged(Vec2 position);

  /// Works out the gunner's totals and shows them.
  void CalculateAll();
  /// Marks what the gold can buy. Safe while the shop is hidden, or has never been shown.
  void SetWeaponDeem();

  // Fill the rows from the tables and the saved state.
  void SetWeapon();
  void SetCostume();

  // The equipped rows. Setting one fills its panel.
  WeaponItem* _currentWeapon() const { return currentWeapon; }
  void _currentWeapon(WeaponItem* row);
  CostumeItem* _currentCostume() const { return currentCostume; }
  void _currentCostume(CostumeItem* row);
  void SetCurrentWeapon(const WeaponData& gun);
  void SetCurrentCostume(const CostumeData& costume);

  /// From one card of a list to the next.
  static constexpr float kCardPitch = 200;

  // Set by the scene. A row's position is its gun's or costume's id.
  std::vector<WeaponItem*> _weaponList;
  std::vector<UpgradeStatsInfo*> _statsList;
  std::vector<CostumeItem*> _costumeList;
  Node* weaponPosition = nullptr;
  BuyWeaponInfo* _showBuyInfo = nullptr;
  RemindBuyPopUp* _remindPopUp = nullptr;
  Animator* _playerAni = nullptr;
  /// The gun list's content.
  Node* _verticalScrollRect = nullptr;
  Node* _arrowRight = nullptr;
  Node* _arrowLeft = nullptr;
  /// By STATSTYPE.
  std::vector<ParticleSystem*> _upgradeParticle;

  // The panels of the equipped gun and costume.
  Image* _gunSprite = nullptr;
  std::vector<Image*> _gunPassive;
  Label* _gunName = nullptr;
  Label* _gunDesc = nullptr;
  Node* _costumeOnOff = nullptr;
  std::vector<Image*> _costumePassive;

  // The tabs: buttons, pages and captions.
  Image* _statsShoptabSprite = nullptr;
  Image* _gunShoptabSprite = nullptr;
  Image* _costumeShoptabSprite = nullptr;
  Node* _stats = nullptr;
  Node* _gunShop = nullptr;
  Node* _costume = nullptr;
  Label* _upgradeStatsText = nullptr;
  Label* _upgradeWeaponText = nullptr;
  Label* _upgradeCostumeText = nullptr;

  // The totals: captions, values, and the numbers last worked out.
  Label* _atkText = nullptr;
  Label* _defText = nullptr;
  Label* _spdText = nullptr;
  Label* _criText = nullptr;
  Label* _userAtkText = nullptr;
  Label* _userDefText = nullptr;
  Label* _userSpdText = nullptr;
  Label* _userCriText = nullptr;
  float _totalAtk = 0;
  float _totalDef = 0;
  float _totalSpd = 0;
  float _totalCrt = 0;

 private:
  static const UpgradeItemSprite& _sprite() { return ShopSprites(); }
  void OnShow() override;
  void PressTab(E::SHOP tab);

  WeaponItem* currentWeapon = nullptr;
  CostumeItem* currentCostume = nullptr;
  E::SHOP upgrade = E::SHOP::STATS;
};

}  // namespace vorne
