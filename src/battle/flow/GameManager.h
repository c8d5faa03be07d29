#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "foundation/Enums.h"
#include "foundation/data/EnemyBodies.h"
#include "foundation/services/Singleton.h"

namespace vorne {

class Animator;
class Camera;
class CameraShake;
class CanvasGroup;
class DarkGauge;
class EnemyManager;
class Label;
class PointerTarget;
class UIManager;
class UnitPlayer;

/// The last boss is this kill.
inline constexpr int kEndingScore = 400;

/// Drives one run, and is the hub through which the gunner, the enemies, the gauge and the HUD reach each
/// other. It has no per-frame step: routines, clip events and buttons move the run on.
class GameManager : public Singleton<GameManager, Lifespan::Scene> {
 public:
  using ScoreDelegate = Signal<int>;
  using CoinDelegate = Signal<>;

  /// Added to the scene last, so that the run begins after every other start step.
  class Starter : public Component {
    void OnStart() override { Instance()->StartUp(); }
  };

  /// With the score, after the stage rules have seen it.
  static inline ScoreDelegate OnScoreChanged;
  static inline CoinDelegate OnCoinChanged;

  // ---- The run's state (GameManager.cpp)

  E::GAMESTATE _gameState() const { return gameState; }
  /// Enters a state, side effects included. Only OVER follows TIMEOUT and nothing follows OVER; a state asked
  /// for during a pause begins when the run resumes.
  void _gameState(E::GAMESTATE state);
  /// The side effects alone.
  void ChangeGameState(E::GAMESTATE toState);
  /// The state, or during a pause the one that the run will resume in.
  E::GAMESTATE StateBehindPause() const { return _testPaused ? _prevGameState : gameState; }
  /// From the time-out on.
  bool HasEnded() const { return gameState == E::GAMESTATE::TIMEOUT || gameState == E::GAMESTATE::OVER; }
  /// The battle's way to set the time scale. The step in which a pause begins still runs to its end, and
  /// whatever it asks for must wait for the resume.
  void SetTimeScale(float scale);

  void ReadyToStart();
  void GameStart();
  Routine StartSummonWaitForSeconds(float time);
  /// Pauses or resumes.
  void OnGamePause();
  void InGameBackKeyDelegate(bool state);
  void DeleteBackKetDelegate();
  void Restart();

  // ---- The end of a run (GameManagerGameOver.cpp)

  void GameTimeOut();
  void GameOver();
  /// True if the offer to double the gold opened; the result screen then follows its answer.
  bool SetActiveGoldPopUp();
  void ShowResultMenuDelegate();

  // ---- Gold and soul orbs (GameManagerDrains.cpp)

  int CurrentCoin() const { return _currentCoin; }
  void CurrentCoin(int coin);
  /// Adds to the run's gold and to the saved gold.
  void IncreaseGameCoin(int coin);
  void SoulDrain(Vec2 pos, float decreaseGaugeAmount, bool killDrain);
  void CoinDrain(Vec2 pos, int amount);

  // ---- Kills, stages, waves and the skip (GameManagerStages.cpp)

  int GameScore() const { return _gameScore; }
  void GameScore(int score);
  void IncreaseGameScore(int score) { GameScore(_gameScore + score); }
  void CheckGameStage();
  int GetStageTheme() const;
  Routine PlayerJumpAction();
  Routine GainPendantParts();
  void StartNextWave();
  Routine StartNextSummon();
  /// Plays the pendant piece that the score has earned.
  void GetPendantName();

  Routine SkipDirect(int killCount);
  Routine BigShot();
  Routine SmallShot();
  void SkipActionEndFlag() { _shotEffect = false; }
  void SkipBackKeyDelegate(bool state);

  // ---- The camera (GameManagerCamera.cpp)

  void StartCameraShake();
  void CameraShake();
  void CounterEffect() { CameraShake(); }
  void Boss4AttackCameraShake();
  void CameraBossShake();
  void CameraShakeDead();
  void CameraPosSetOrigin();
  void SetCameraBossShakeOriginPos();

  Routine CameraZoomIn();
  Routine CameraZoomOut();
  Routine CameraBossZoomIn(Vec2 pos, bool isAppear);
  Routine CameraBossZoomOut(Vec2 pos, bool isAppear);
  Routine CameraLastBossZoomIn(Vec2 pos, bool isAppear);
  Routine CameraLastBossZoomOut(Vec2 pos, bool isAppear);

  // ---- Bosses' entrances and deaths (GameManagerBoss.cpp). `pos` is the boss's head.
  // None of them does anything once the run has ended.

  void BossAppearStart();
  void BossAppearZoomIn(Vec2 pos);
  void BossAppearZoomOut(Vec2 pos);
  void BossAppearEnd();
  void LastBossAppearZoomIn(Vec2 pos);
  void LastBossAppearZoomOut(Vec2 pos);
  void LastBossAppearEnd();
  void BossDeadZoomIn(Vec2 pos);
  /// The death's close-up ends by itself.
  void BossDeadZoomOut(Vec2 /*pos*/) {}

  Vec2 GetBossHead() const;
  void UIOff() { ShowHud(false); }
  void UIOn() { ShowHud(true); }
  void EventBossNameDisplayEnd();
  void AppearStoneElise();
  void UnlockStoneElise();
  Routine StartEndingBGM();
  /// Reading it clears it.
  bool IsLastBoss();
  void IsLastBoss(bool value) { _isLastBoss = value; }

  // ---- Between the gunner, the gauge and the HUD (GameManagerRelay.cpp)

  /// The way in for every blow of an enemy or a boss.
  void TestEnemyAttack(float damage);
  void BatHitEffect();
  void PlayerDarkballDamge();
  void PlayerDeathScytheDamage();
  void PlayerWindKnifeDamage();
  void PlayerMeteoDamage();
  void PlayerFireballDamage();
  void PlayerBombDamage();
  void PlayerWolfDamaged();
  void LazerHitEffect();
  float GetPlayerCounterDamage() const;
  float GetPlayerSuperCounter() const;
  int GetSkillLoadedCount() const;
  void DecreasePlayerHeart(float damage);

  void DisplaySkillGauge(int count, int reloadCount);
  void DamagedScreenEffect();
  void GaugeWarning(bool flag);
  void InitSkillGauge(int count);
  void DisplayLoadedSkillBullet();
  void DisplayDmg(int damage, bool playerDamage, Vec2 pos, bool isCritical);
  void DisplayMiss(Vec2 pos);
  void DisplayBlock(Vec2 pos);
  bool IsGameResultActive() const;
  void ShowWave();
  void SayToEliseStone();
  void FadeInWhiteBG();
  void FadeInPendantBlackBG();
  void FadeOutPendantBlackBG();
  /// `key` is a TT_TYPE.
  void PlayerTalk(int key);
  /// For each skill shot: the gunner remarks on one now and then.
  void RemarkOnSkillShot();

  // ---- The tutorial (GameManagerTutorial.cpp)

  /// Also in a pause: the step in which one begins still runs to its end, and its successes must count.
  bool InTutorial() const { return StateBehindPause() == E::GAMESTATE::TUTORIAL; }
  bool AtTutorialStep(int step) const { return InTutorial() && GetTutorialSeq() == step; }
  /// `button` is one of UIManager's ETUTOBLOCK bits.
  bool IsButtonBlocked(int button) const;
  void BeforeTutorial();
  Routine StartTutorial();
  Routine TutorialSeq0();
  Routine TutorialSeq1();
  void PlayTutorialSeq1();
  int GetTutorialSeq() const;
  bool GetTutorialShieldBtn() const;
  int TutorialBulletCount() const;
  void TutorialSkillGo();
  void TutorialShieldGo();
  void TutorialCounterGo();
  void TutorialEnemyAttack();
  void TutorialEnemyAttackForCounter();
  void TutroialGuardReset();
  void TutorialGuardCountUp();
  void TutorialCounterTiming(bool flag);
  void ShowTutorialDialogue(const std::string& key, bool isNotice);
  void SetTutorialOff(int order);
  void AddTutorialCounterCount();
  void RefreshTutorialSkillBulletCount(int count);
  void TutorialAutoPreAttackForCounter();
  void TutorialSeqAdd();
  void TutorialEnemyPreAttack();
  void TutorialEnemyAutoPreAttack();
  Routine TutorialEnemyAIForGuardHold();
  Routine TutorialEnemyAIForCounter();
  Routine SeqAdd();

  // ---- Set by the scene

  Camera* _camera = nullptr;
  vorne::CameraShake* _cameraShakeMgr = nullptr;
  DarkGauge* _darkGauge = nullptr;
  UIManager* _uiMgr = nullptr;
  EnemyManager* _enemyManager = nullptr;
  UnitPlayer* _testPlayer = nullptr;
  Node* _playerObject = nullptr;

  /// Each has an ObjectDrain.
  std::vector<Node*> _soulDrainObjs;
  /// Each has a CoinDrain and a Body.
  std::vector<Node*> _coinDrainObjs;
  /// The HUD's gold counter.
  Node* _coinGoal = nullptr;

  // The HUD that a boss's close-up hides.
  CanvasGroup* _uiObject = nullptr;
  std::vector<Node*> _uiEffectObject;
  std::vector<PointerTarget*> _uiBtnEnable;

  // The boss's name card, and the backdrop of his close-up.
  Node* _bossCanvas = nullptr;
  Node* _bossBg = nullptr;
  Animator* _bossNameAnim = nullptr;
  Label* _bossNameDes = nullptr;
  /// The forest's fog, which would veil the second boss's close-up.
  std::vector<Node*> _boss2EFrogffect;
  Animator* _pendantsAnim = nullptr;
  Animator* _stoneElise = nullptr;
  /// May be null.
  Node* _eliseMask = nullptr;

  // The enemies' projectiles.
  Template _mobSkillFireball, _mobSkillMeteo, _mobSkillWindKnife, _mobSkillDarkball, _mobSkillDarkballBezier;
  Template _mobSkillEnergyBeam, _mobSkillBigEnergyBeam, _mobSkillBat;
  std::vector<Template> _mobSkillDeadScythe;

  // The enemies' skins, by theme.
  std::vector<Texture> _monster1Tex, _monster1_weaponTex, _monster2Tex, _monster3Tex, _monster3_weaponTex;
  std::vector<Texture> _monster4Tex, _monster4_shieldTex, _monster4_weaponTex;

  // ---- Progress

  /// The row of the stage table, and the area.
  int _gameStage = 0;
  int _gameWave = 0;
  /// The run's first landing is behind it; every later one opens a wave.
  bool _gameReady = false;
  bool _testPaused = false;

  /// Blows guarded in a row in the guard lesson.
  int _nTutorialGuardCount = 0;
  /// Guard presses are ignored.
  bool _isGuardBlock = false;
  /// The next guarded blow counts as a just guard.
  bool _bTutorialMustCounter = false;
  /// The first strike of the just-guard lesson has been set off.
  bool _isFirst = false;

 private:
  /// From a landing to the first enemy, in seconds.
  static constexpr float kSummonDelay = 1.5f;

  /// What the camera shows: a centre, and half the height.
  struct View {
    Vec2 centre;
    float size;
  };

  void OnCreate() override;
  void StartUp();
  Routine WaitPlayerLanding();
  Routine WaitPlayerLandingForEndless();
  /// The one place that writes the state. False if the run's end forbids it.
  bool StoreState(E::GAMESTATE state);
  bool CanEnter(E::GAMESTATE state) const;
  void Pause();
  void Resume();
  void OnAppPause(bool pause);
  void AddBackKeyDelegate();

  void CloseRun();
  void OpenResult(bool coinAd);
  void CollectFlyingCoins();

  void OnSkipChosen();
  void ReturnFromEnding(int gold, int kills);
  void ReplayKill();
  Routine ShowSkipHits(void (UIManager::*hit)());

  void Shake(float seconds, float amount);
  Routine CameraDeadZoomIn();
  /// Takes the camera from whatever was moving it.
  void MoveCamera(Routine move);
  Routine Glide(View from, View to, float seconds);
  Routine CloseInOnBoss(Vec2 head, float size, bool isAppear);
  Routine PullBackFromBoss(Vec2 head, float size, bool isAppear);

  Routine StrikeDuring(int step, void (GameManager::*windUp)(), float rest);

  void ShowHud(bool shown);
  void ShowForestFog(bool shown);
  void ShowBossName();
  void MoveCameraForBoss(Routine move);
  bool EndBossEntrance();
  void AbandonBossCloseUp();

  E::GAMESTATE gameState = E::GAMESTATE::MENU;
  E::GAMESTATE _prevGameState = E::GAMESTATE::MENU;
  float _prevTimeScale = 1;
  /// The window lost focus at a moment that cannot be paused, and has not had it back.
  bool _pauseOwed = false;

  int _gameScore = 0;
  int _currentCoin = 0;
  int _soulDrainOrder = 0;
  int _coinDrainOrder = 0;
  bool _isLastBoss = false;
  /// The last boss has fallen, and the run has been stored for its return from the ending.
  bool _endingMarked = false;
  /// The tutorial has registered the back key already.
  bool _isTutorialBackkey = false;
  /// The skip's hail of shots is on.
  bool _shotEffect = false;
  Routine _cameraMove;
  /// Game time before which the gunner keeps quiet about skill shots.
  double _quietUntil = 0;
};

/// The run. It exists from the battle scene's creation steps on.
inline GameManager& Game() { return *GameManager::Instance(); }

}  // namespace vorne
