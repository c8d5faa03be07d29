#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "foundation/Enums.h"
#include "foundation/services/CallbackDelegate.h"
#include "interface/tutorial/TutorialArrow.h"

namespace vorne {

class AchievemantController;
class Animator;
class Canvas;
class DamagedScreenEffect;
class DisplayDamageManager;
class GamePauseManager;
class GameResultManager;
class Image;
class Label;
class ParticleSystem;
class ShopController;
class SkillGaugeController;
class SkipMinimapController;
class TextBoxManager;
struct Sprite;

/// The battle's interface: it keeps the HUD up to date, opens the panels, and leads the tutorial's prompts.
/// Its node is always shown, so its routines last as long as the scene.
class UIManager : public Component {
 public:
  // ---- Gold, skill bullets and signs of the fight (UIManager.cpp)

  void DisplayCoin();

  void InitSkillGauge(int count);
  /// `count` bullets are loaded, and the next has `reloadCount` hits. Only ever takes icons away.
  void DisplaySkillGauge(int count, int reloadCount);
  /// Starts the load effect of the newest bullet, which ends in `EventSKillOn`.
  void DisplayLoadedSkillBullet();
  void EventSKillOn(int index);

  void DamagedScreenEffect();
  void GaugeWarning(bool flag);
  void DisplayDmg(int damage, bool playerDamage, Vec2 pos, bool isCritical);
  void DisplayBlock(Vec2 pos);
  void DisplayMiss(Vec2 pos);

  // ---- Panels and their badges (UIManagerPanels.cpp)

  void ActiveSkip(CallbackDelegate callback);
  /// Opens the result screen, a moment from now.
  void ShowResult(int score, int coin, bool coinAd);
  /// Shows or hides the pause panel.
  void ShowResult(bool flag);
  bool IsGameResultActive() const;

  /// Refreshes the shop's three badges.
  void ShowNoti();
  void CheckAchieve(bool state);
  void CheckDAchieve(bool state);

  void OnAchievementOpen();
  void OnAchievementClose();
  void OnUpgradeStatsShopOpen();
  void OnUpgradeCostumeShopOpen();
  void OnUpgradeGunShopOpen();
  void OnShopClose();
  void OpenUpgrade(bool flag);

  // ---- Talk, the stage card and what covers the screen (UIManagerStory.cpp)

  /// A random line in the gunner's bubble. `key` is a TT_TYPE.
  void LoadTextBox(int key);
  void DisplayStageName();
  void DialoguePlayer();
  void DialogueBoss();
  void DialoguePlayerToEliseStone();
  void DialoguePlayerToLastBoss();
  /// Stops every routine, and takes down the card and the balloons that those would have ended.
  void CutStoryShort();

  /// Sweeps a wall across the screen, and changes the scenery behind it.
  void ShowWave();
  void FadeInPendantBlackBG();
  void FadeOutPendantBlackBG();
  void FadeInWhiteBG();

  void SkipEffectBGOffDirect();
  void SkipEffectBGActive(bool flag);
  void SkipAttackEffect();
  void SkipAttackEffectSmall();

  // ---- The tutorial (UIManagerTutorial.cpp, UIManagerPrompts.cpp)

  // The bits of the blockers' mask.
  static constexpr int ETUTOBLOCK_ATTACK = 1;
  static constexpr int ETUTOBLOCK_SHIELD = 2;
  static constexpr int ETUTOBLOCK_SKILL = 4;
  static constexpr int ETUTOBLOCK_ALL = 7;

  void ShowTutorialDialogue(const std::string& key, bool isNotice);
  void TutorialBtnBlockOn(int value);
  void TutorialBtnBlockDisable();
  /// `button` is one bit of the mask.
  bool IsButtonBlocked(int button) const;
  bool IsArrowShown(TutorialArrow arrow) const;
  void TutorialStart();
  /// Completes step `order` if it is the current one.
  void SetTutorialOff(int order);
  void TutorialAttackEventOn();
  void TutorialAttackEventOff();
  void TutorialSkillEventOn();
  void TutorialSkillEventOff();
  void TutorialSheildEventOn();
  void TutorialSheildEventOff();
  void TutorialOKEffect();
  void AddTutorialGuardCount();
  void DisplayTutorialCounterCount();
  void TutorialCounterGo();
  void TutorialCounterGoOff();
  void AddTutorialCounterCount();
  void TutorialCounterTiming(bool flag);
  void RefreshTutorialSkillBulletCount(int count);
  void EventTutorialSuperCounterExplain();
  // The attack button's pressed look, in the tutorial and out of it.
  void OnAttackBtnOn();
  void OnAttackBtnOff();

  Routine TSkillOn();
  Routine TutorialWait();
  Routine IsTutorialOkEnd();
  Routine TGuardCountOn();
  Routine EnemyPreAttackForCounter();
  Routine TCounterCountOn();
  Routine TutorialTapNowActive();
  Routine ShowSuperCounterExplain();
  Routine TSeqAdd();
  Routine DisableTutorialEndText();
  Routine TutorailAttackGo();
  Routine TutorailShieldGo();

  /// The tutorial's step: -1 before it or without it, and 5 from its last step on.
  int _tutorialSeq = -1;
  /// Just guards done in the tutorial.
  int _tutorialCounterCount = 0;
  /// The attack button looks pressed.
  bool isAttack = false;

  // ---- Set by the scene: the HUD

  SkillGaugeController* _skillGaugeController = nullptr;
  /// An icon for each skill bullet, and the effect that loads it.
  std::vector<Node*> _bulletCount, _bulletEffectCount;
  Image* _skillDisableBtnImg = nullptr;
  Image* _skillableBtnImg = nullptr;
  Image* _skillDisableBulletImg = nullptr;
  ParticleSystem* _attackBtnEffect = nullptr;
  ParticleSystem* _attackBtnEffect1 = nullptr;
  Node* _attackBtnCircle = nullptr;
  /// The same while the tutorial has raised the button.
  ParticleSystem* _attackEffectTutorial = nullptr;
  Node* _attackBtnCircleTutorial = nullptr;

  Label* _displayCoin = nullptr;
  Animator* _coinAnim = nullptr;
  /// The kill counter.
  Node* _scoreObject = nullptr;
  Node* _gaugeWarning = nullptr;
  vorne::DamagedScreenEffect* _dsEffect = nullptr;
  DisplayDamageManager* _displayDmgMgr = nullptr;

  TextBoxManager* _textBoxMgr = nullptr;
  Node* _dialoguePlayer = nullptr;
  Label* _dialoguePlayerText = nullptr;
  Node* _dialogueBoss = nullptr;
  Label* _dialogueBossText = nullptr;

  Image* _displayStageNameBG = nullptr;
  Image* _displayStageNameImg = nullptr;
  Label* _displayStageNameName = nullptr;
  /// Seen only on the last wave.
  Label* _displayStageNameSub = nullptr;
  /// The emblems, by theme.
  std::vector<const Sprite*> _displayStageImgs;

  Node* _stageChangeWall = nullptr;
  Node* _blackBG = nullptr;
  Image* _whiteBG = nullptr;
  Image* _skipEffectBG = nullptr;
  ParticleSystem* _skipPlayerParticle = nullptr;
  std::vector<Node*> _skipAttackObj, _skipAttackObjSmall;
  GamePauseManager* _pauseMgr = nullptr;

  // ---- Set by the scene: the panels around a run

  SkipMinimapController* _skipController = nullptr;
  GameResultManager* _resultMgr = nullptr;
  ShopController* _upgrade = nullptr;
  /// The older upgrade screen.
  Node* _upgradeController = nullptr;
  AchievemantController* _achievement = nullptr;

  // Badges, in pairs that are switched together.
  Node *_showNoti = nullptr, *_showNotiOnAchieve = nullptr;
  Node *_showNotiWeapon = nullptr, *_showNotiOnWeapon = nullptr;
  Node *_showNotiStats = nullptr, *_showNotiOnStats = nullptr;
  Node *_showNotiCostume = nullptr, *_showNotiOnCostume = nullptr;
  Node *_showNotiDAchive = nullptr, *_showNotiOnDAchieve = nullptr;

  // ---- Set by the scene: the tutorial

  /// The controls that it raises above its dark background. Each has a nested canvas.
  Node* _tutorialSheildBtn = nullptr;
  Node* _tutorialAttackBtn = nullptr;
  Node* _tutorialSkillBtn = nullptr;
  Node* _tutorialSkillBulletBtn = nullptr;
  Canvas* _tutorialAttackBtnBlock = nullptr;
  Canvas* _tutorialShieldBtnBlock = nullptr;
  Canvas* _tutorialSkillBtnBlock = nullptr;
  /// The two counter texts, the super guard's, and the request for a tap.
  std::vector<Label*> _tutorialText;
  Node* _tutorialBG = nullptr;
  std::vector<Node*> _tutorialArrow;
  Label* _tutorialSkillBulletCount = nullptr;
  Animator* _tutorialSkillBulletCountAnim = nullptr;
  Label* _tutorialEndText = nullptr;
  Node* _tutorialEndTextImg = nullptr;
  Image* _tutorialShieldTiming = nullptr;
  Image* _tutorialShiledTimingJust = nullptr;
  Node* _tutorialOKEffect = nullptr;
  Label* _tutorialDialogue = nullptr;
  Animator* _tutorialDialogueAnim = nullptr;
  Node* _tutorialDialogueObject = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override;

  void WatchBadges();
  void RefreshCostumeBadge();
  void OpenShop(E::SHOP tab, Node* notice);
  Routine OpenResult(int score, int coin, bool coinAd);
  Routine PlayStageCard(bool lastWave);
  void Say(Node* balloon, Label* text, const std::string& key);

  void ShowArrow(TutorialArrow arrow, bool shown);
  void ShowCount(std::string_view key, int count);
  void AllowOnly(int button) { TutorialBtnBlockOn(ETUTOBLOCK_ALL & ~button); }
  /// Darkens everything but a button, or ends that.
  void Spotlight(Canvas& button, bool lit);

  Canvas* _attackBtnCanvas = nullptr;
  Canvas* _shieldBtnCanvas = nullptr;
  Canvas* _skillBtnCanvas = nullptr;
  Canvas* _skillBulletCanvas = nullptr;

  Routine _idleTalk;
  std::size_t _skipattackeffectOrder = 0;
  std::size_t _skipattackeffectOrder1 = 0;
};

}  // namespace vorne
