#pragma once

#include "engine/core/Node.h"
#include "foundation/Enums.h"
#include "foundation/popup/AdvertOffer.h"

namespace vorne {

class AchievemantController;
class Animator;
class CanvasGroup;
class CreditManager;
class Image;
class Label;
class OptionController;
class ParticleSystem;
class ShopController;
class SkipMinimapController;

/// The hub between runs: it opens the panels, keeps the purse and the badges current, and starts a run.
class TitleManager : public Component {
 public:
  /// The start button. It plays the start animation, whose last event calls `OnGameStart`.
  void OnStartButton();
  /// Loads the battle, now and then after offering a blessing.
  void OnGameStart();
  // Ways into the battle that offer no blessing, for a back key and for a routine. The title uses neither.
  void StartGameDelegate();
  Routine GameStart();

  // Each looks at one badge's cause afresh. The title itself goes by the events of the hub and the popup.
  void CheckNotiGuns();
  void CheckNotiStats();
  void CheckNotiArchieve();
  /// Whether a daily reward waits.
  bool CheckDaily() const;

  // Panels.
  void OnShopOpen() { OpenShopAt(E::SHOP::STATS); }
  void OnGunShopOpen() { OpenShopAt(E::SHOP::GUN); }
  void OnCostumeShopOpen() { OpenShopAt(E::SHOP::COSTUME); }
  void OnShopClose();
  void OnOptionOpen();
  /// The one way out of the options that saves the volumes.
  void OnOptionClose();
  void OnAchieveOpen();
  void OnAchieveClose();
  void OnMinimapOpen();
  void EventCreditOn();
  void EventCreditOff();

  // The two menus that fold out.
  void OnSocialFold();
  void OnEveryplayFold();
  bool _socialFoldState() const { return socialFoldState; }
  void _socialFoldState(bool open);
  bool _everyplayFoldState() const { return everyplayFoldState; }
  void _everyplayFoldState(bool open);

  // For online services. The game has none, so no button leads here and no data moves.
  void OnShare();
  void OnAchievenemtOpen() { OnShare(); }
  void OnLeaderboardOpen() { OnShare(); }
  void OnOfferwall() {}
  void CloudShow() {}
  void LoadFromCloud() {}
  void SaveToCloud() {}
  void CloudSaved() {}
  void CloudLoad();
  void CloudSave();
  // The waits before a service's notice; the second waits only the first time.
  Routine ShowInhouseAD();
  Routine TapjoyNoticeDelay();

  // The developer's hidden buttons. They do nothing for anyone else.
  /// Takes back the bought levels.
  void OnTorvik();
  /// Fills the purse.
  void TorVikGetCoin();

  // Set by the scene.
  Template advertMgrPre;
  ShopController* _shopController = nullptr;
  OptionController* _optionController_aos = nullptr;
  Node* _achievemantControllerObject = nullptr;
  AchievemantController* _achievemantController = nullptr;
  Label* _bestScore = nullptr;
  // A badge is two marks, shown together.
  Node* _showNoti = nullptr;
  Node* _showNotiOnAchieve = nullptr;
  Node* _showNotiWeapon = nullptr;
  Node* _showNotiOnWeapon = nullptr;
  Node* _SHOWNotiStats = nullptr;
  Node* _showNotiOnStats = nullptr;
  Node* _showNotiCostume = nullptr;
  Node* _showNotiOnCostume = nullptr;
  Node* _showNotiDAchive = nullptr;
  Node* _showNotiOnDAchieve = nullptr;
  ParticleSystem* _showTorVikCheats = nullptr;
  Label* _coinText = nullptr;
  Label* _aCoinText = nullptr;
  Animator* _everyplayFold = nullptr;
  Animator* _socialFold = nullptr;
  CanvasGroup* _uiCanvasGroup = nullptr;
  CreditManager* _creditCanvas = nullptr;
  Image* _bgBlack = nullptr;
  SkipMinimapController* _miniMap = nullptr;
  /// The screen's and the gunner's. Both have the states "Idle" and "Start".
  Animator* _startAnimator = nullptr;
  Animator* _gunnerAnimator = nullptr;
  /// Shown from the start button's press until the run starts or is called off.
  Node* _startBlocker = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowPurse();
  void StartAmbience();
  void CheckNoti();
  void CheckNotiCostume();
  void CheckAchieve(bool state);
  void CheckDAchieve(bool state);

  void ShowStarting(bool starting);
  void OnBlessingSettled(AdvertOffer::Outcome outcome);

  void OpenShopAt(E::SHOP tab);
  void CloseFolds();
  /// The back key, with nothing open.
  void OnExit(bool state);
  void MinimapBackKeyDelegate(bool state);
  void TakeBackKeyFromMinimap();

  bool everyplayFoldState = false;
  bool socialFoldState = false;
  bool _showNotice = false;
};

}  // namespace vorne
