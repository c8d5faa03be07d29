/*
 * Plays the count of a run's kills as a runner moving along a road. ScoreUpdate moves the runner
 * for up to a hundred kills; beyond that, MapMove brings the runner and the strip to their
 * scrolling places, and ScoreUpdateOver counts on while the strip moves instead. Both ways end in
 * EndCount, which leads to the new-best stamp or the review check. The two counts share
 * _playBestScore, so the old best's sign is not kicked twice.
 */
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/sound/SoundManager.h"
#include "interface/result/GameResultManager.h"
#include "interface/result/ScoreResultManager.h"

namespace vorne {
namespace {

// Each of the two counts takes longer for more kills, up to a limit.
constexpr float kFirstSecondsPerKill = 0.025f;
constexpr int kFirstTimedKills = 80;
constexpr float kLaterSecondsPerKill = 0.02f;
constexpr int kLaterTimedKills = 100;

constexpr float kMapMoveSeconds = 0.5f;
/// Where the strip starts to scroll from, and the place at which it jumps back.
constexpr float kStripStartX = -340;
constexpr float kStripWrapX = -1195;
constexpr int kKillsPerWrap = 50;
/// From the middle of the road, the runner sees this many kills ahead.
constexpr int kKillsInSight = 54;

int WholeLerp(float from, float to, float t) { return static_cast<int>(Lerp(from, to, t)); }

/// How far along the road a kill lies from the first.
float RoadLength(int kills) { return static_cast<float>(kills - 1) * GameResultManager::kRoadPerKill; }

}  // namespace

void GameResultManager::PlaceBestSign() {
  const bool onRoad = _bestScore <= kVisibleKills;
  ShowBestSign(onRoad);
  // Added to the place where the sign stands, so a second call would push it further on. A best of
  // 10 moves it by 9 * 6.64 = 59.76 units.
  if (onRoad) _bestSign->position.x += RoadLength(_bestScore);
}

void GameResultManager::ShowBestSign(bool onRoad) {
  _bestSign->SetActive(onRoad);
  _nextBestSign->SetActive(!onRoad);
  (onRoad ? _bestText : _nextBestText)->text(std::to_string(_bestScore));
}

Routine GameResultManager::ScoreUpdate(int score) {
  // 40 kills take 1 second, and 80 or more take 2.
  const float seconds = std::min(score, kFirstTimedKills) * kFirstSecondsPerKill;
  const float startX = _playerObj->position.x;
  // The wait is the loop's step, so a continue also lets a frame pass.
  for (Stopwatch watch;; co_await EndOfFrame{}) {
    const float t = watch.Fraction(seconds);
    const int kills = WholeLerp(0, score, t);
    ShowCount(kills);
    // A longer score leaves here as soon as the count passes 100, before the runner is moved
    // beyond the visible road.
    if (kills > kVisibleKills) break;

    _playerObj->position.x = startX + RoadLength(kills);
    KickBestSignIfPassed(kills);
    if (t < 1) continue;
    EndCount(score);
    co_return;
  }
  for (Node* piece : _miniRoad) piece->SetActive(true);
  co_await MapMove();
  StartRoutine(ScoreUpdateOver(score));
}

Routine GameResultManager::MapMove() {
  const float runnerX = _playerObj->position.x;
  const float stripX = _miniRoadMoveFirst->position.x;
  for (Stopwatch watch;; co_await EndOfFrame{}) {
    const float t = watch.Fraction(kMapMoveSeconds);
    _playerObj->position.x = WholeLerp(runnerX, 0, t);
    _miniRoadMoveFirst->position.x = WholeLerp(stripX, kStripStartX, t);
    if (t >= 1) co_return;
  }
}

Routine GameResultManager::ScoreUpdateOver(int score) {
  // Only the kills beyond 100 are timed: a score of 150 takes 1 second, and 200 or more takes 2.
  const float seconds = std::min(score - kVisibleKills, kLaterTimedKills) * kLaterSecondsPerKill;
  float& stripX = _miniRoadMoveFirst->position.x;
  float originX = stripX;
  int wraps = 0;
  bool signInSight = false;
  for (Stopwatch watch;; co_await EndOfFrame{}) {
    const float t = watch.Fraction(seconds);
    const int kills = WholeLerp(kVisibleKills, score, t);
    ShowCount(kills);

    stripX = originX - RoadLength(kills - kKillsPerWrap * wraps - kVisibleKills);
    KickBestSignIfPassed(kills);
    if (stripX < kStripWrapX) {
      originX = stripX += kRoadWrap;
      ++wraps;
    }

    const int ahead = _bestScore - kills;
    // With an old best of 300 the sign comes into view at about 246 kills. An old best of 100 or
    // less already lies behind, so this holds on the first pass.
    if (!signInSight && ahead <= kKillsInSight) {
      signInSight = true;
      ShowBestSign(true);
    }
    if (signInSight && ahead > 1) _bestSign->position.x = RoadLength(ahead);
    if (signInSight && ahead <= 1) KickBestSign();
    if (t >= 1) break;
  }
  EndCount(score);
}

void GameResultManager::ShowCount(int kills) {
  _playerScoreText->text(std::to_string(kills));
  _scoreText->DisplayKillCount(kills);
}

void GameResultManager::KickBestSignIfPassed(int kills) {
  if (_bestScore < kills && _bestSign->IsActive()) KickBestSign();
}

void GameResultManager::KickBestSign() {
  if (std::exchange(_playBestScore, true)) return;
  PlaySFX("SFX_PlayerHit");
  _bestSignKick->Play("Kick");
}

void GameResultManager::EndCount(int score) {
  _playerAnim->SetTrigger("DeadCRPT");
  // A tie is no new best. After a new best the review check waits for EventBestScoreAnimEnd, so
  // that the prompt does not cover the stamp as it comes down.
  if (_bestScore < score) {
    _bestMarkAnim->SetActive(true);
    PlaySFX("SFX_groundshake");
  } else {
    CheckReview();
  }
  CheckSkipPoint(score);
}

void GameResultManager::EventBestScoreAnimEnd() {
  _bestMarkAnim->SetActive(false);
  _bestMarkImg->SetActive(true);
  CheckReview();
}

}  // namespace vorne
