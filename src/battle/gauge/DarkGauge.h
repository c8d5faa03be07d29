#pragma once

#include "engine/core/Node.h"

namespace vorne {

class Image;
class ParticleSystem;
struct StageData;

/// The gunner's only measure of life. Time and blows fill it, soul orbs drain it, and at 100 points the run
/// times out.
class DarkGauge : public Component {
 public:
  /// Takes a stage's rates.
  void SetGaugeInfo(const StageData& stage);
  /// Counts only in play.
  void PlayerDamaged(float damage);
  // These two count in play and during a jump.
  void PlayerAttack() { PlayerKill(_attackCP); }
  void PlayerKill(float killCP);
  void DecreaseGauge(float num) { _currentCP -= num; }
  void DecreaseGaugeBeforeBoss();

  float _currentCP = 0;
  /// The rise in a second, and the drop for a plain hit.
  float _secondCP = 0;
  float _attackCP = 0;

  // Set by the scene, on a canvas in world units.
  /// The bar, which fills from the right.
  Image* _darkGauge = nullptr;
  /// Rides the bar's moving edge; it is built at the right end. Soul orbs fly to it.
  Node* _uiAuraObject = nullptr;
  ParticleSystem* _uiAura = nullptr;
  Node* _uiEyeBeam = nullptr;
  /// The share by which the rise is slowed.
  float secondCPDecrease = 0;

 private:
  void OnStart() override;
  void OnShow() override;
  Routine Run();
  void Rise();
  void ShowAura(bool shown);

  float _maxCP = 0;
  bool _isPlay = false;
  float _auraStartPos = 0;
  float _gaugeWidth = 0;
};

}  // namespace vorne
