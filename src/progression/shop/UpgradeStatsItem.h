#pragma once

#include <map>
#include <string>

#include "engine/core/Node.h"
#include "foundation/Enums.h"
#include "progression/shop/ShopParts.h"

namespace vorne {

class Animator;
class Image;
class SkillInfo;
class UpgradeStatsInfo;
struct PassiveData;

/// A pip on a stat's track: a plain level, or one that unlocks a passive skill.
class UpgradeStatsItem : public Component {
 public:
  static constexpr const char* kNoPassive = "null";

  /// `islock` lights it. With `upgrade`, and unless the row is just being shown, lighting up is celebrated.
  void SetItem(const UpgradeStatsInfo& info, E::UPGRADETYPE type, E::STATSTYPE stats, bool islock, int index,
               const std::string& passive, bool upgrade, bool onShow);
  void OnShowInfo();
  /// The skill that `_unlockPassive` names. Throws if there is none.
  const PassiveData& GetPassiveData() const;

  /// True when it is LIT.
  bool _lock() const { return __lock; }
  void _lock(bool value);

  // Set by the scene.
  SkillInfo* _info = nullptr;
  Image* _sprite = nullptr;
  Animator* _ani = nullptr;

  int _index = 0;
  std::string _unlockPassive;

 private:
  static const UpgradeItemSprite& _itemSprite() { return ShopSprites(); }
  void ShowIconLight();

  const PassiveData* _passive = nullptr;
  E::UPGRADETYPE _type = E::UPGRADETYPE::NORMAL;
  E::STATSTYPE statstype = E::STATSTYPE::ATK;
  bool __lock = false;
  /// By the skill's icon.
  std::map<int, Animator*> _iconlights;
};

}  // namespace vorne
