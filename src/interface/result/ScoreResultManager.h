#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "interface/hud/DigitRow.h"

namespace vorne {

/// The result screen's big kill count.
class ScoreResultManager : public Component {
 public:
  static constexpr float kUnitsX = -128;

  void DisplayKillCount(int killCount) { ShowDigits(killCount, _displayImgs, _numberImgs, kUnitsX); }

  // Set by the scene: the ten digits, and the places for them from the right.
  std::vector<const Sprite*> _numberImgs;
  std::vector<Image*> _displayImgs;

 private:
  void OnStart() override { DisplayKillCount(0); }
};

}  // namespace vorne
