#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "foundation/Enums.h"
#include "progression/shop/ShopParts.h"

namespace vorne {

class Image;
class Label;
class UpgradeItemInfo;
class UpgradeShowStatsInfo;
class UpgradeShowWeaponInfo;
class UpgradeStats;

/// The shop's forerunner: three revolver dials and a rack of guns. Only a developer can open it.
class UpgradeController : public Component {
 public:
  /// The current tab.
  E::SHOP _upgrade() const { return upgrade; }
  void _upgrade(E::SHOP tab);
  void OpenShop(E::SHOP whatShop);

  // These two turn the page and leave the tabs' pictures alone.
  void OnOpenStatShop();
  void OnOpenGunShop();
  // The tab buttons.
  void OnStatsView();
  void OnGunShopView();

  /// Works out the gunner's totals and shows them.
  void CalculateAll();
  /// Makes a row the current one, and shows its gun in the panel.
  void SetCurrentItem(UpgradeItemInfo& row);
  UpgradeItemInfo* _currentItem = nullptr;

  // Set by the scene.
  /// By gun id.
  std::vector<UpgradeItemInfo*> _itemList;
  /// By STATSTYPE.
  std::vector<UpgradeStats*> _statsList;
  /// Attack, defence, speed and critical.
  std::vector<Label*> _showStatList;
  UpgradeShowWeaponInfo* _showWeaponInfo = nullptr;
  UpgradeShowStatsInfo* _showStatsInfo = nullptr;
  Node* _gunShop = nullptr;
  Node* _stats = nullptr;
  Image* _statsShoptabSprite = nullptr;
  Image* _gunShoptabSprite = nullptr;
  // The current gun's panel.
  Image* _showInfoSprite = nullptr;
  Label* _showInfoName = nullptr;
  Label* _showInfoDmg = nullptr;
  Image* _showInfoSkillOne = nullptr;
  Image* _showInfoSkillTwo = nullptr;

  float _totalAtk = 0;
  float _totalDef = 0;
  float _totalSpd = 0;
  float _totalCrt = 0;
  /// Attack and defence split in two: the gunner's own (B), and what his gear adds (C).
  float _AtkB = 0, _AtkC = 0, _DefB = 0, _DefC = 0;

 private:
  static const UpgradeItemSprite& _sprite() { return ShopSprites(); }
  void OnCreate() override;
  void OnShow() override;
  float BoughtGain(E::STATSTYPE stat) const;

  /// The totals' captions.
  std::string ATK, DEF, SPD, CRT;
  E::SHOP upgrade = E::SHOP::STATS;
};

}  // namespace vorne
