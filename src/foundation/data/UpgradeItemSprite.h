#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace vorne {

/// The pictures that the shop, the title and the achievements choose among. The launch scene fills it, and
/// `PassiveManager::_sprite` holds it.
class UpgradeItemSprite : public Component {
 public:
  using Sprites = std::vector<const Sprite*>;

  // These three throw if the name is unknown.
  const Sprite* GetGunSprite(const std::string& name) const { return _userGunIcon.at(name); }
  const Sprite* GetIconSprite(const std::string& name) const { return _userSkillIcon.at(name); }
  int GetIconIndex(const std::string& name) const { return _skillUpgradeIndex.at(name); }

  /// The guns' pictures.
  Sprites _itemOnSprite;
  Sprites _skillIcon;
  // Made from those two on creation, by sprite name.
  std::map<std::string, const Sprite*> _userSkillIcon;
  std::map<std::string, const Sprite*> _userGunIcon;
  std::map<std::string, int> _skillUpgradeIndex;

  // By costume id.
  std::vector<Texture> _playerFront, _playerBack;
  Sprites _costumeLock, _costumeUnlock;
  /// Lit and unlit, by PassiveData::_index.
  Sprites _skillOn, _skillOff;
  /// Gold, then the three stats.
  Sprites _toastNoti;

  // The pips of a stat's levels; the list is by STATSTYPE.
  const Sprite* _onUpgrade = nullptr;
  const Sprite* _offUpgrade = nullptr;
  const Sprite* _isUpgrade = nullptr;
  Sprites _onUpgradelist;
  /// The glow on a skill's pip. Its node has an Animator with the looping state "Idle", one second long.
  Template _iconLight;

  const Sprite* _selectSprite = nullptr;
  const Sprite* _tabOnSprite = nullptr;
  const Sprite* _tabOffSprite = nullptr;
  const Sprite* _tabOnCostumeSprite = nullptr;
  const Sprite* _tabOffCostumeSprite = nullptr;
  const Sprite* _weaponUnlockBG = nullptr;
  const Sprite* _weaponLockBG = nullptr;
  const Sprite* _costuneUnlockBG = nullptr;
  const Sprite* _costuneLockBG = nullptr;
  const Sprite* _coinPurchase = nullptr;
  const Sprite* _aCoinPurchase = nullptr;

 private:
  static void Register(std::map<std::string, const Sprite*>& byName, const Sprite* sprite) {
    if (!byName.emplace(sprite->name, sprite).second)
      throw std::runtime_error("two sprites are named " + sprite->name);
  }

  void OnCreate() override {
    for (const Sprite* gun : _itemOnSprite) Register(_userGunIcon, gun);
    for (int i = 0; i < std::ssize(_skillIcon); ++i) {
      Register(_userSkillIcon, _skillIcon[i]);
      _skillUpgradeIndex[_skillIcon[i]->name] = i;
    }
  }
};

}  // namespace vorne
