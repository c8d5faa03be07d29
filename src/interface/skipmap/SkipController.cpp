/*
 * Works out a single skip from the best score, shows its price and its place on the way to that
 * score, and sells it through SkipOffer. Init fixes _steps, from which Kills and Price are derived
 * both for display and for the purchase.
 */
#include "interface/skipmap/SkipController.h"

#include "battle/flow/GameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/services/TrackingManager.h"
#include "interface/hud/StageNames.h"

namespace vorne {
namespace {

constexpr int kKillsPerStep = 10;
/// The skip stops at least this far short of the best score.
constexpr int kKillsKept = 20;

}  // namespace

void SkipController::Init(CallbackDelegate callback) {
  _callback = std::move(callback);
  const GameSettings& settings = Data()._gameSettings;
  const int best = Data()._highScore();
  // A best of 137 allows (137 - 20) / 10 = 11 steps, or 110 kills, unless the settings cap it
  // lower. The price list's length is one of the caps, which keeps the lookup in Price within
  // range. A best below 30 gives 0 or less.
  _steps = std::min({(best - kKillsKept) / kKillsPerStep, settings._stageJumpMax / kKillsPerStep,
                     static_cast<int>(settings._stageJumpPrice.size())});
  node().SetActive(_steps > 0);
  if (_steps <= 0) {
    if (_callback) _callback();
    return;
  }

  ShowPurse();
  ShowPrice(Price());
  _ok->text(LocalText("TEXT_BOOST", Kills()) + "<i>!!</i>");
  _bestScoreText->text(std::to_string(best));

  // At least one step means a best of 30 or more, so this does not divide by zero.
  const float share = static_cast<float>(Kills()) / static_cast<float>(best);
  _progress->fillAmount(share);
  _progressArrow->position.x = _progress->node().LocalRect().At({share, 0}).x;

  // No skip reaches the last wave, whose theme is out of turn.
  const int wave = Kills() / kKillsPerWave;
  _stageNameText->text(StageName(wave));
  _stageNameText->color = kStageNameColors[wave % kLastTheme];
}

void SkipController::EventSkip() { Buy(Kills(), Price()); }

void SkipController::OnClose() {
  TrackingManager::TrackSkipFalse();
  Close();
}

int SkipController::Kills() const { return _steps * kKillsPerStep; }

int SkipController::Price() const { return Data()._gameSettings._stageJumpPrice.at(_steps - 1); }

}  // namespace vorne
