#pragma once

#include "engine/core/Node.h"

namespace vorne {

/// A projectile that flies straight at the gunner and strikes once, whatever becomes of its thrower. With no
/// kind set it is a fireball.
class FireballAttack : public Component {
 public:
  /// The usual flight factor.
  static constexpr float kSecondsPerUnit = 0.2f;

  /// Makes one from a template at a world point, ready for `Gogo`.
  static FireballAttack& Make(const Template& recipe, Vec2 at, float attack);
  /// `time` is seconds for each unit of horizontal distance.
  void Gogo(float time);

  Node* _endObject = nullptr;
  float _attack = 0;
  bool _isMeteo = false;
  bool _isWindKnife = false;
  bool _isDeathScythe = false;
  bool _isDarkball = false;
  bool _isEnergyBeam = false;
  bool _isBigEnergyBeam = false;
  bool _isBat = false;

 private:
  const char* LaunchSound() const;
  Routine Attack();

  Vec2 _endPos{0, 0};
};

}  // namespace vorne
