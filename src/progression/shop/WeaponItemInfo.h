#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/text/KeyedText.h"

namespace vorne {

class Image;
class Label;
struct Sprite;

/// The details of a gun or a costume. Show its node, then call `ShowInfo`.
class WeaponItemInfo : public Component {
 public:
  /// `desc` is a text key, and a damage of 0 is left out. `position` is what it appears beside.
  void ShowInfo(const Sprite* image, const KeyedText& name, const std::string& desc, float damage,
                const std::vector<std::string>& passives, const Node& position, bool isCurrentWeapon);
  void OnCloseInfo();

  /// Its height is that of the heading, and this much for each skill. A story too long for its box makes
  /// the heading taller by what it lacks.
  static constexpr float kHeadingHeight = 236;
  static constexpr float kSkillHeight = 104;
  /// How far below the heading the middle of the first skill is.
  static constexpr float kFirstSkillBelow = 36;
  static constexpr float kStoryHeight = 62;

  // Set by the scene.
  Node* _closeButton = nullptr;
  /// The plate with all that is written on it. It hangs from the middle of the top edge, and is kept as tall.
  Node* _contents = nullptr;
  Image* _gunImage = nullptr;
  Label* _weaponName = nullptr;
  Label* _weaponDamage = nullptr;
  Label* _weaponDesc = nullptr;
  /// The frames of the skill slots, and what is in each.
  std::vector<Node*> _skillObj;
  std::vector<Image*> _skillIcon;
  std::vector<Label*> _skillName, _skillDesc;

 private:
  Node& _thisTransform() const { return node(); }
  void Place(const Node& position, bool isCurrentWeapon);
  /// Returns how much taller than its box the story is.
  float FitStory();
  void ShowSkills(const std::vector<std::string>& passives, float heading);
};

}  // namespace vorne
