#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

// The two popups of the older upgrade screen. They close by turning transparent.
namespace vorne {

class CanvasGroup;
class Image;
class Label;
class UpgradeItemInfo;

/// The three skills that a dial unlocks.
class UpgradeShowStatsInfo : public Component {
 public:
  void ShowStatsInfo(const std::vector<std::string>& passives, Vec2 position);
  void CloseStatsInfo();

  // Set by the scene.
  Node* _closeButton = nullptr;
  CanvasGroup* _alpha = nullptr;
  std::vector<Label*> _skillName, _skillDesc;
  std::vector<Image*> _skillIcon;

 private:
  void OnShow() override { CloseStatsInfo(); }
};

/// A gun's details.
class UpgradeShowWeaponInfo : public Component {
 public:
  // Its height, and how far above the gun's row it stands, by the number of skills.
  static constexpr float WEAPON_NONE_SKILL = 100;
  static constexpr float WEAPON_ONE_SKILL = 260;
  static constexpr float WEAPON_TWO_SKILL = 397;
  static constexpr float WEAPON_NONE_POS = 16.2f;
  static constexpr float WEAPON_ONE_POS = 56.5f;
  static constexpr float WEAPON_TWO_POS = 108.4f;
  static constexpr float WEAPON_XPOS = 30;

  /// Opens it over a row.
  void ShowWeaponInfo(const UpgradeItemInfo& row);
  void OnCloseShowInfo();

  // Set by the scene.
  Node* _CloseButton = nullptr;
  CanvasGroup* _alpha = nullptr;
  /// Holds all that is written on it, and is kept on the middle of its top edge.
  Node* _weaponInfo = nullptr;
  Image* _itemSprite = nullptr;
  Label* _itemName = nullptr;
  Label* _itemDMG = nullptr;
  Label* _itemDesc = nullptr;
  Node* _weaponSkillOneInfo = nullptr;
  Image* _skillOneSprite = nullptr;
  Label* _skillOneName = nullptr;
  Label* _skillOneDesc = nullptr;
  Node* _weaponSkillTwoInfo = nullptr;
  Image* _skillTwoSprite = nullptr;
  Label* _skillTwoName = nullptr;
  Label* _skillTwoDesc = nullptr;

 private:
  void OnShow() override { OnCloseShowInfo(); }
  Routine SetWeaponPos(const UpgradeItemInfo* row);

  Routine _placing;
};

}  // namespace vorne
