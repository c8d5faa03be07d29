// The title's panels and folds, and the back key.
#include "engine/animation/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "interface/skipmap/SkipMinimapController.h"
#include "progression/achievement/AchievemantManager.h"
#include "progression/shop/ShopController.h"
#include "progression/title/CreditManager.h"
#include "progression/title/OptionController.h"
#include "progression/title/TitleManager.h"

namespace vorne {
namespace {

void OpenPanel(Node& panel) {
  PlaySFX("SFX_bt_ok");
  panel.SetActive(true);
}

void ClosePanel(Node& panel) {
  PlaySFX("SFX_bt_cancel");
  panel.SetActive(false);
}

void CloseTopPopup() { Popups().SetActiveFalse(false); }

// Opening sets "Down" and closing sets "Up". The opposite trigger is withdrawn first, so that two
// quick presses do not leave both waiting in the animator.
void Fold(Animator& fold, bool open) {
  fold.ResetTrigger(open ? "Up" : "Down");
  fold.SetTrigger(open ? "Down" : "Up");
}

void AskToQuit() {
  const auto quit = [] { Platform::Get().Host().Quit(); };
  const auto stay = [] {
    PlaySFX("SFX_bt_ok");
    CloseTopPopup();
  };
  // The first callback quits. The other two are the same one, which plays the sound and closes the
  // question.
  Popups().ActivePopup("Exit_0", quit, stay, stay);
}

}  // namespace

void TitleManager::OpenShopAt(E::SHOP tab) {
  OpenPanel(_shopController->node());
  _shopController->_upgrade(tab);
}

void TitleManager::OnShopClose() { ClosePanel(_shopController->node()); }

void TitleManager::OnOptionOpen() {
  // The folds go first, so that neither stays open behind the panel.
  CloseFolds();
  OpenPanel(_optionController_aos->node());
}

void TitleManager::OnOptionClose() {
  Popups().Remove(_optionController_aos->node());
  ClosePanel(_optionController_aos->node());
}

void TitleManager::OnAchieveOpen() { OpenPanel(*_achievemantControllerObject); }

void TitleManager::OnAchieveClose() { ClosePanel(*_achievemantControllerObject); }

void TitleManager::OnMinimapOpen() {
  _miniMap->node().SetActive(true);
  Popups()._backKeyDefaultState = false;
  // The back key changes hands here: with `OnExit` still subscribed, a press meant for the map
  // would also reach the title's own handling and could ask to quit.
  Popups().DefaultBackKeyDelegate.Unsubscribe(this, &TitleManager::OnExit);
  Popups().DefaultBackKeyDelegate.Subscribe(this, &TitleManager::MinimapBackKeyDelegate);
  // This callback hands the key back when the map reports its own closing. The back key takes the
  // other way out, `MinimapBackKeyDelegate`, which also has to hide the map's node itself.
  _miniMap->InitProcess([this] {
    TakeBackKeyFromMinimap();
    Log::Info("Minimap Closed");
  });
}

void TitleManager::MinimapBackKeyDelegate(bool) {
  TakeBackKeyFromMinimap();
  _miniMap->node().SetActive(false);
}

void TitleManager::TakeBackKeyFromMinimap() {
  Popups().DefaultBackKeyDelegate.Unsubscribe(this, &TitleManager::MinimapBackKeyDelegate);
  Popups().DefaultBackKeyDelegate.Subscribe(this, &TitleManager::OnExit);
}

void TitleManager::EventCreditOn() {
  // The title is made transparent and not deactivated, so `EventCreditOff` has just the alpha to
  // restore.
  _uiCanvasGroup->alpha(0);
  Popups()._backKeyDefaultState = true;
  Popups().CreditBackKeyDelegate.Subscribe(this, &TitleManager::EventCreditOff);
  _creditCanvas->node().SetActive(true);
}

void TitleManager::EventCreditOff() {
  Popups().CreditBackKeyDelegate.Unsubscribe(this, &TitleManager::EventCreditOff);
  _uiCanvasGroup->alpha(1);
  _creditCanvas->node().SetActive(false);
  // The daily achievement is counted on closing the credits, however long they were open.
  Achievements().CheckDailyAchieve(E::ACHIEVEMANT::CREDIT, 1);
}

void TitleManager::OnSocialFold() {
  PlaySFX("SFX_bt_ok");
  _socialFoldState(!socialFoldState);
}

void TitleManager::OnEveryplayFold() {
  PlaySFX("SFX_bt_ok");
  _everyplayFoldState(!everyplayFoldState);
}

// The trigger is set even if the menu is already in the wanted state, so `CloseFolds` checks the
// state before it calls this.
void TitleManager::_socialFoldState(bool open) {
  socialFoldState = open;
  Fold(*_socialFold, open);
}

void TitleManager::_everyplayFoldState(bool open) {
  everyplayFoldState = open;
  Fold(*_everyplayFold, open);
}

void TitleManager::CloseFolds() {
  if (socialFoldState) _socialFoldState(false);
  if (everyplayFoldState) _everyplayFoldState(false);
}

// The order of the cases is the order of priority. Running credits or a starting run swallow the
// press. An open fold uses it up, so with the social menu open it folds that menu and asks
// nothing. After that, `state` decides between closing the top popup and asking to quit.
void TitleManager::OnExit(bool state) {
  if (_creditCanvas->node().IsShown() || _startBlocker->IsActive()) return;
  if (socialFoldState || everyplayFoldState) {
    CloseFolds();
    Popups()._backKeyDefaultState = true;
  } else if (state) {
    CloseTopPopup();
  } else {
    AskToQuit();
  }
}

void TitleManager::OnShare() { PlaySFX("SFX_bt_ok"); }

void TitleManager::CloudLoad() { Popups().ActivePopup("Exit_1", CloseTopPopup); }

void TitleManager::CloudSave() { Popups().ActivePopup("Exit_2", CloseTopPopup); }

}  // namespace vorne
