/*
 * Rebuilds the player's active skills and gun damage from the saved state, then folds the skills'
 * amounts into one sum. Full records and ids sit in two lists that share positions, so both change
 * together. The material changes need the sprite source to be set first.
 */
#include "foundation/data/PassiveManager.h"

#include <algorithm>

#include "foundation/data/DataManager.h"

namespace vorne {

PassiveEffect PassiveManager::GetPassiveData() {
  SetPassiveData();
  PassiveEffect sum;
  CalculatePassive(_currentActivePassive, sum);
  return sum;
}

// Starts from empty lists, so skills added or deleted by hand since the last call are forgotten,
// as is a damage from SetWeaponData.
void PassiveManager::SetPassiveData() {
  _currentActivePassive.clear();
  _showCurrentActivePassive.clear();
  const DataManager& data = Data();
  for (const E::STATSTYPE stat : {E::STATSTYPE::ATK, E::STATSTYPE::SPD, E::STATSTYPE::DEF}) {
    // Strictly above: an unlock level of 4 grants its skill from level 5.
    for (const Passive& skill : data._upgradeData.at(E::Index(stat))._data._skillUnlock)
      if (data.GetUpgrade(stat) > skill._unlockLevel) AddPassive(skill._passive);
  }
  const WeaponData& gun = data._weaponData.at(data.PlayerEquipID());
  for (const std::string& id : gun._passive) AddPassive(id);
  for (const std::string& id : data._costumeData.at(data.PlayerCostumeID())._passive) AddPassive(id);
  _weaponDamage = gun._damage;
}

void PassiveManager::CalculatePassive(const std::vector<PassiveData>& toCalculatePassive,
                                      PassiveEffect& savePassive) const {
  // Types come from the member list and amounts from the argument, which must keep the same order;
  // a shorter one makes at() throw.
  for (std::size_t i = 0; i < _currentActivePassive.size(); ++i)
    savePassive.Add(_currentActivePassive[i]._type, toCalculatePassive.at(i)._amount);
}

void PassiveManager::AddPassive(const std::string& key) {
  _currentActivePassive.push_back(Data().GetPassiveData(key));
  _showCurrentActivePassive.push_back(key);
}

void PassiveManager::DeletePassive(const std::string& key) {
  const auto skill = std::ranges::find(_currentActivePassive, key, &PassiveData::_id);
  if (skill == _currentActivePassive.end()) return;
  // Needs the iterator's position, so it comes before the erase that invalidates it.
  _showCurrentActivePassive.erase(_showCurrentActivePassive.begin() +
                                  (skill - _currentActivePassive.begin()));
  _currentActivePassive.erase(skill);
}

void PassiveManager::SetCostumeData(int id) {
  _characterMaterialFront->mainTexture = _sprite->_playerFront.at(id);
  _characterMaterialBack->mainTexture = _sprite->_playerBack.at(id);
}

void PassiveManager::ShowWeapon(const WeaponData& gun) {
  _weaponHitEffectNum = gun._hitEffect;
  _gunMaterial->mainTexture = _gunInGameMaterial->mainTexture = _sprite->GetGunSprite(gun._assetName);
}

}  // namespace vorne
