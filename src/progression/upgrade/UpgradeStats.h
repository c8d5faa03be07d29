#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "foundation/Enums.h"

namespace vorne {

class Image;
class Label;
class UpgradeController;

/// A stat on the older upgrade screen: a revolver's cylinder that takes a cartridge for each level.
/// Its node's name says which stat: "UpgradeAtk", "UpgradeSpd" or "UpgradeGrd".
class UpgradeStats : public Component {
 public:
  /// Sets the dial to the saved level.
  void Load();
  /// What its levels add to the stat.
  float _showCurrentUpgradeStat() const;

  // The buttons.
  void OnBuy();
  void OnStatsView();

  // Set by the scene.
  /// Whether a purchase saves the level.
  bool _Save = true;
  UpgradeController* _upgradeController = nullptr;
  /// The part that turns.
  Node* _bullet = nullptr;
  /// The cartridges and the skills' sockets, in order. Each is the child of a spoke from the middle of the
  /// dial.
  std::vector<Image*> _normalBox, _passiveBox;
  Image* _FirstSkillUnlock = nullptr;
  Image* _SecondSkillUnlock = nullptr;
  Image* _ThirdSkillUnlock = nullptr;
  Label* _showPrice = nullptr;
  /// The gain of one level, and of all so far.
  Label* showIncText = nullptr;
  Label* showIncrease = nullptr;
  /// The buy area, and the mark that replaces it at the top level.
  Node* _isUpgrade = nullptr;
  Node* _UpgradeDone = nullptr;

 private:
  void OnShow() override;
  E::STATSTYPE Stat() const;
  int price() const;
  /// Whether the step from this level unlocks a skill.
  bool IsSkillChamber(int chamber) const { return chamber == first || chamber == second || chamber == third; }
  /// Degrees from one chamber to the next.
  float xSpace() const { return 360.0f / (_normalBox.size() + _passiveBox.size()); }

  void ShowLevel();
  void ShowChambers();
  /// Starts or stops the promise of a new skill.
  void _newSkill(bool next);
  bool _newSkill() const { return newSkill; }
  Routine Blink();
  Routine Turn(float angle);

  /// The level.
  int _Index = 0;
  int first = 0, second = 0, third = 0;
  std::vector<std::string> _unlockPassive;
  // How many cartridges and how many skills have been passed.
  int _normalToIndex = 0, _passiveToIndex = 0;
  bool upgradeDone = false;
  bool newSkill = false;
  Routine _newSkillRutine, _turning;
};

}  // namespace vorne
