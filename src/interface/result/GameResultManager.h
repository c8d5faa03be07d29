#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace vorne {

class Animator;
class Label;
class ScoreResultManager;

/// The screen that closes a run: it counts the kills along a road, doubles the gold, and leads on to the next
/// run or to the title.
class GameResultManager : public Component {
 public:
  /// The length of one kill, in the road's own units.
  static constexpr float kRoadPerKill = 6.64f;
  /// The kills that fit on the road before it has to scroll.
  static constexpr int kVisibleKills = 100;
  /// A scrolling road jumps back by this much, so its far pieces repeat at this length.
  static constexpr float kRoadWrap = 341;

  /// `coin` has been saved already, as it was picked up. `coinAd` earns a second doubling.
  void DisplayResult(int score, int coin, bool coinAd);
  /// Pays the gold that is shown once more, and shows the double.
  void IncreaseCoinDouble();
  void EventBestScoreAnimEnd();

  void OnReStart();
  void OnToTitle();
  void BackKeyDelegate(bool state);

  // There is no service behind these, so no button leads to them.
  void OnShowLeaderboard();
  void OnEveryplay();
  void OnShared();
  void OnShowUpgrade() {}
  void OnShowWeapon() {}

  // Set by the scene.
  /// The battle's controls, which are hidden under this screen.
  std::vector<Node*> _inGameButton;
  /// The old best on the road, and the sign that stands in while that lies beyond the view.
  Node* _bestSign = nullptr;
  Node* _nextBestSign = nullptr;
  /// The new-best stamp at rest, and as it comes down.
  Node* _bestMarkImg = nullptr;
  Node* _bestMarkAnim = nullptr;
  Node* _playerObj = nullptr;
  Label* _playerScoreText = nullptr;
  Animator* _playerAnim = nullptr;
  ScoreResultManager* _scoreText = nullptr;
  Label* _bestText = nullptr;
  Label* _coinText = nullptr;
  Label* _userCoinText = nullptr;
  Label* _userACoinText = nullptr;
  Label* _nextBestText = nullptr;
  /// The pieces of road beyond the first hundred kills, and the strip that carries all of them.
  std::vector<Node*> _miniRoad;
  Node* _miniRoadMoveFirst = nullptr;
  Animator* _bestSignKick = nullptr;
  /// They point at the shop's buttons on the first result ever.
  Node* _tutorialShopNotice = nullptr;
  Node* _tutorialWeaponNotice = nullptr;
  Animator* _coinState = nullptr;

 private:
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

  void StartDoubling(bool coinAd);

  // The road (GameResultManagerRoad.cpp).
  void PlaceBestSign();
  Routine ScoreUpdate(int score);
  Routine MapMove();
  Routine ScoreUpdateOver(int score);
  void ShowCount(int kills);
  void ShowBestSign(bool onRoad);
  void KickBestSign();
  void KickBestSignIfPassed(int kills);
  void EndCount(int score);

  // What the player is asked and told (GameResultManagerPrompts.cpp).
  bool IsFirstResult() const;
  void CountResult();
  void CheckReview();
  void CheckSkipPoint(int score);

  void OfferBlessing();
  void StartGameDelegate();
  void StopListeningToBackKey();

  /// The best score before this run.
  int _bestScore = 0;
  bool _playBestScore = false;
  int _LastCoin = 0;
  /// The steps that the doubling clip has yet to pay.
  int _doublingsOwed = 0;
  /// The screen is shown a frame before it is given the run, and cannot be left until it has been.
  bool _hasResult = false;
  bool _blessingAccepted = false;
};

}  // namespace vorne
