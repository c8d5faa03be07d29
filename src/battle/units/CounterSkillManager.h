#pragma once

#include <array>

#include "engine/core/Node.h"

namespace vorne {

/// One counter: its dust, its flash, and the wave that hurts whatever it touches.
class CounterSkillManager : public Component {
 public:
  static constexpr int kNormalWave = 0;
  static constexpr int kSuperWave = 1;
  /// The waves' tags, by which an enemy knows what has touched it.
  static constexpr const char* kNormalTag = "CounterSkill";
  static constexpr const char* kSuperTag = "CounterSkill_Upgrade";

  void SkillActive(int counterEffectOrder);

  // Set by the scene: things that play when shown, and the markers of their places.
  std::array<Node*, 2> _attackEffectObj{};
  std::array<Node*, 2> _skillStartPos{};
  Node* _guardEffectObj = nullptr;
  Node* _guardEffectPos = nullptr;
  Node* _dust1Obj = nullptr;
  Node* _dust1Pos = nullptr;
  Node* _dust2Obj = nullptr;
  Node* _dust2Pos = nullptr;
  Node* _dust3Obj = nullptr;
  Node* _dust3Pos = nullptr;

 private:
  Routine AttackEffect();
  Routine AttackEffectDust();

  int _countEffectOrder = kNormalWave;
};

}  // namespace vorne
