/*
 * Keeps the gauge's points and draws them as a bar with an aura on its edge. Blows and kills
 * change the points directly, while Run adds the steady rise once a frame during play and hides
 * the aura in other states. Filling up ends the loop and the run together.
 */
#include "battle/gauge/DarkGauge.h"

#include "battle/flow/GameManager.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataManager.h"

namespace vorne {
namespace {

using enum E::GAMESTATE;

constexpr float kFullPoints = 100;
constexpr float kWarningFill = 0.7f;
/// In points.
constexpr float kReliefBeforeBoss = 0.15f;

}  // namespace

void DarkGauge::SetGaugeInfo(const StageData& stage) {
  // A decrease of 0.2 turns a rate of 2 into 1.6 points a second.
  _secondCP = stage._secondCP * (1 - secondCPDecrease);
  _attackCP = stage._attackCP;
}

void DarkGauge::PlayerDamaged(float damage) {
  if (Game()._gameState() == PLAY && !Approximately(damage, 0)) _currentCP += damage;
}

void DarkGauge::PlayerKill(float killCP) {
  // May take the points below zero; Rise brings them back to 0 on its next pass.
  const E::GAMESTATE state = Game()._gameState();
  if (state == PLAY || state == JUMP) _currentCP -= killCP;
}

void DarkGauge::DecreaseGaugeBeforeBoss() { _currentCP -= kReliefBeforeBoss; }

void DarkGauge::OnStart() {
  _maxCP = Data()._playerData._hp;
  SetGaugeInfo(Data()._stageData.front());
  _darkGauge->fillAmount(0);
  ShowAura(false);
  _auraStartPos = _uiAuraObject->WorldPosition().x;
  _gaugeWidth = _darkGauge->node().size.x / kPixelsPerUnit;
  _isPlay = true;
  StartRoutine(Run());
}

void DarkGauge::OnShow() {
  // Before OnStart, and once the gauge has filled, _isPlay is false and showing the node starts no
  // loop.
  if (_isPlay) StartRoutine(Run());
}

Routine DarkGauge::Run() {
  while (_isPlay) {
    co_await EndOfFrame{};
    if (Game()._gameState() == PLAY) {
      Rise();
    } else if (_uiAuraObject->IsActive()) {
      ShowAura(false);
    }
  }
}

void DarkGauge::Rise() {
  _currentCP = std::max(0.0f, _currentCP + _secondCP * Time::Delta());
  const float fill = _currentCP / kFullPoints;
  _darkGauge->fillAmount(fill);
  if (fill >= 1) {
    ShowAura(false);
    // Cleared before the call, so Run ends and the timeout is not reported again.
    _isPlay = false;
    Game().GameTimeOut();
    return;
  }
  // The edge moves left as the bar fills: with a width of 4 units, a fill of 0.25 puts it 1 unit
  // from the start.
  _uiAuraObject->SetWorldPosition({_auraStartPos - _gaugeWidth * fill, _uiAuraObject->WorldPosition().y});
  if (!_uiAuraObject->IsActive()) ShowAura(true);
  Game().GaugeWarning(fill >= kWarningFill);
}

void DarkGauge::ShowAura(bool shown) {
  _uiAuraObject->SetActive(shown);
  _uiEyeBeam->SetActive(shown);
  if (shown) {
    _uiAura->Play();
  } else {
    _uiAura->Stop();
  }
}

}  // namespace vorne
