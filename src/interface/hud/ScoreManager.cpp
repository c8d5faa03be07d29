/*
 * Redraws the kill count at the start and on each reported change, with triggers and particles for
 * counts above zero.
 */
#include "interface/hud/ScoreManager.h"

#include "battle/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "interface/hud/DigitRow.h"

namespace vorne {

void ScoreManager::OnStart() {
  GameManager::OnScoreChanged.Subscribe(this, &ScoreManager::DisplayKillCount);
  DisplayKillCount(0);
}

void ScoreManager::DisplayKillCount(int killCount) {
  ShowDigits(killCount, _displayImgs, _numberImgs, kUnitsX);
  // The call from OnStart ends here, so 0 is drawn without any effect.
  if (killCount <= 0) return;

  for (Node* part : _scoreObject) part->SetActive(true);
  // During a skip the digits and particles still run, but the two animators are left alone.
  if (Game()._gameState() != E::GAMESTATE::SKIP) {
    _scoreAnimator->SetTrigger("ScoreUp");
    _killAnimator->SetTrigger("ScoreUp");
  }
  _scoreEffect->Play();
  _scoreEffect1->Play();
}

}  // namespace vorne
