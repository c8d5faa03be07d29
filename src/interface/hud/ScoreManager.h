#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace vorne {

class Animator;
class Image;
class ParticleSystem;
struct Sprite;

/// The HUD's kill counter.
class ScoreManager : public Component {
 public:
  /// Where the units stand on the digits' parent.
  static constexpr float kUnitsX = -128;

  void DisplayKillCount(int killCount);

  /// Hidden until the first kill.
  std::vector<Node*> _scoreObject;
  /// The ten digits.
  std::vector<const Sprite*> _numberImgs;
  /// Units first.
  std::vector<Image*> _displayImgs;
  Animator* _scoreAnimator = nullptr;
  Animator* _killAnimator = nullptr;
  ParticleSystem* _scoreEffect = nullptr;
  ParticleSystem* _scoreEffect1 = nullptr;

 private:
  void OnStart() override;
};

}  // namespace vorne
