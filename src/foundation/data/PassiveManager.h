#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/PassiveEffect.h"
#include "foundation/data/UpgradeItemSprite.h"
#include "foundation/services/Singleton.h"

namespace vorne {

/// The passive skills that the player's levels, gun and costume grant, and what else the shop and the battle
/// share about the player's gear.
class PassiveManager : public Singleton<PassiveManager> {
 public:
  /// Rebuilds the active skills from the saved state, and sums them.
  PassiveEffect GetPassiveData();
  void SetPassiveData();
  void CalculatePassive(const std::vector<PassiveData>& toCalculatePassive, PassiveEffect& savePassive) const;
  void AddPassive(const std::string& key);
  /// Removes the first active skill with that id, if there is one.
  void DeletePassive(const std::string& key);

  /// Dresses every figure that wears the two character materials.
  void SetCostumeData(int id);
  /// Puts a gun's picture on both gun materials, and takes its hit effect.
  void ShowWeapon(const WeaponData& gun);
  void SetWeaponData(float damage) { _weaponDamage = damage; }
  float GetWeaponAtk() const { return _weaponDamage; }

  /// The blessing for one run. Reading it clears it.
  bool AdsBuffFlag() { return std::exchange(_adsBuffFlag, false); }
  void AdsBuffFlag(bool blessed) { _adsBuffFlag = blessed; }

  UpgradeItemSprite* _sprite = nullptr;
  // For Renderer::sharedMaterial. The first gun material is the shop's and the title's.
  const std::shared_ptr<Material> _gunMaterial = std::make_shared<Material>("shopImg_wep_basic");
  const std::shared_ptr<Material> _gunInGameMaterial = std::make_shared<Material>("shopImg_wep_basic");
  const std::shared_ptr<Material> _characterMaterialFront = std::make_shared<Material>("player_front");
  const std::shared_ptr<Material> _characterMaterialBack = std::make_shared<Material>("player_back");

  std::vector<PassiveData> _currentActivePassive;
  /// The ids of the same skills.
  std::vector<std::string> _showCurrentActivePassive;
  float _weaponDamage = 0;
  int _weaponHitEffectNum = 0;
  bool _adsBuffFlag = false;

 private:
  void OnCreate() override { ClaimInstance(); }
};

}  // namespace vorne
