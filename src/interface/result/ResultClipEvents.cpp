/*
 * Passes events from two animation clips on to the result screen, so that the clips' own timing
 * decides when gold is doubled and when the resting stamp replaces the moving one.
 */
#include "interface/result/ResultClipEvents.h"

#include "engine/animation/Animator.h"
#include "interface/result/GameResultManager.h"

namespace vorne {

void CoinDoubler::OnCreate() {
  node().Get<Animator>()->Listen({{kEvent, [this](const ClipEvent&) { eventOnCoinDouble(); }}});
}

void CoinDoubler::eventOnCoinDouble() { _resultManager->IncreaseCoinDouble(); }

void BestMarkEffectEvent::OnCreate() {
  node().Get<Animator>()->Listen({{"EventBestMarkOn", [this](const ClipEvent&) { EventBestMarkOn(); }}});
}

void BestMarkEffectEvent::EventBestMarkOn() {
  _resultMgr->EventBestScoreAnimEnd();
  node().SetActive(false);
}

}  // namespace vorne
