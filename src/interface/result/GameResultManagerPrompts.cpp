/*
 * Decides what the result screen asks or announces after a run, with its counters and dates kept
 * in preferences. CheckReview asks for a store review once enough results have gone by, and
 * CheckSkipPoint announces a newly reached starting point. CountResult feeds the review check and
 * also ends the state that IsFirstResult looks for, so IsFirstResult has to be read before it.
 */
#include "engine/platform/Platform.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/GameDef.h"
#include "foundation/sound/SoundManager.h"
#include "interface/result/GameResultManager.h"

namespace vorne {
namespace {

// Preference keys.
constexpr const char* kResultsSincePrompt = "PlayCountForReview";
constexpr const char* kPromptsShown = "ShowReviewCount";
constexpr const char* kPutOffAt = "reviewRemindDate";
constexpr const char* kReviewed = "reviewDone";
constexpr const char* kAnnouncedPoint = "CanSkipOrder";

constexpr int kResultsBetweenPrompts = 5;
constexpr int kMostPrompts = 5;
constexpr float kThanksDelay = 0.5f;

Preferences& Prefs() { return Platform::Get().Prefs(); }
DateTime Now() { return Platform::Get().WallClock().Now(); }

/// The clock may have been set back since, so a day counts in either direction.
bool WasPutOffToday() {
  const std::optional<DateTime> putOff = DateTime::Parse(Prefs().GetString(kPutOffAt));
  // A day is 24 hours here, not a calendar date: a prompt put off at 23:00 stays away until 23:00
  // on the next day.
  return putOff && std::chrono::abs(Now() - *putOff) < std::chrono::days(1);
}

bool IsReviewDue() {
  return GameDef::IsShowReview && Prefs().GetInt(kPromptsShown) < kMostPrompts &&
         Prefs().GetInt(kResultsSincePrompt) >= kResultsBetweenPrompts && Prefs().GetInt(kReviewed) == 0 &&
         !WasPutOffToday();
}

void PutOffReview() {
  Prefs().SetInt(kReviewed, 0);
  Prefs().SetString(kPutOffAt, Now().ToString());
}

void ThankForReview() {
  Popups().ActivePopup("Error_3", [] { PlaySFX("SFX_bt_ok"); });
}

}  // namespace

bool GameResultManager::IsFirstResult() const {
  // Both keys are needed, because CheckReview sets the first back to 0 while it raises the second.
  return Prefs().GetInt(kResultsSincePrompt) == 0 && Prefs().GetInt(kPromptsShown) == 0;
}

void GameResultManager::CountResult() {
  Prefs().SetInt(kResultsSincePrompt, SaturatingAdd(Prefs().GetInt(kResultsSincePrompt), 1));
}

void GameResultManager::CheckReview() {
  if (!IsReviewDue()) return;
  // Counted before the player answers, so an ignored prompt also uses up one of the five.
  Prefs().SetInt(kPromptsShown, SaturatingAdd(Prefs().GetInt(kPromptsShown), 1));
  Prefs().SetInt(kResultsSincePrompt, 0);
  const auto review = [this] {
    Prefs().SetInt(kReviewed, 1);
    Platform::Get().Host().OpenUrl(GameDef::StoreReviewUrl());
    After(kThanksDelay, ThankForReview);
  };
  Popups().ActivePopup("Review_0", review, PutOffReview);
}

void GameResultManager::CheckSkipPoint(int score) {
  // With 25 kills to a wave, a score of 60 gives point 2, which is announced once; a later 70
  // gives 2 again and stays silent.
  const int point = std::min(score, Data()._gameSettings._stageJumpMax) / kKillsPerWave;
  if (point == 0 || Prefs().GetInt(kAnnouncedPoint) >= point) return;
  Prefs().SetInt(kAnnouncedPoint, point);
  Popups().ActivePopup("CanSkip_0");
}

}  // namespace vorne
