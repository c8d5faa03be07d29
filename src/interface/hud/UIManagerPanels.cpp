/*
 * Opens the panels around a run and switches the badges that call attention to them. WatchBadges
 * ties the badges to the coin and achievement events, and each handler sets both nodes of a pair
 * to the same state. The shop buttons share OpenShop, which differs by tab and by the notice it
 * clears. The result screen opens through a routine, so it is not yet there when ShowResult
 * returns.
 */
#include "battle/flow/GameManager.h"
#include "battle/flow/GamePauseManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/sound/SoundManager.h"
#include "interface/hud/UIManager.h"
#include "interface/result/GameResultManager.h"
#include "interface/skipmap/SkipMinimapController.h"
#include "progression/achievement/AchievemantController.h"
#include "progression/shop/ShopController.h"

namespace vorne {
namespace {

constexpr float kResultDelay = 0.1f;

void ShowPair(Node* first, Node* second, bool shown) {
  first->SetActive(shown);
  second->SetActive(shown);
}

}  // namespace

// Only the costume badge is brought up to date at once; the others are set when their events come.
void UIManager::WatchBadges() {
  Data().eventOnCoinChangeValue.Subscribe(this, &UIManager::ShowNoti);
  _achievement->OnAchieveShowNotiDelegate.Subscribe(this, &UIManager::CheckAchieve);
  _achievement->OnCheckDailyAchieveDelegate.Subscribe(this, &UIManager::CheckDAchieve);
  RefreshCostumeBadge();
}

void UIManager::ShowNoti() {
  ShowPair(_showNotiWeapon, _showNotiOnWeapon, Data()._GunNotiState);
  ShowPair(_showNotiStats, _showNotiOnStats, Data()._StatsNotiState);
  // Runs on every coin change along with the badges, so the shop's weapons are refreshed at the
  // same moments.
  _upgrade->SetWeaponDeem();
  RefreshCostumeBadge();
}

void UIManager::RefreshCostumeBadge() {
  ShowPair(_showNotiCostume, _showNotiOnCostume, Data().CostumeNotiState());
}

void UIManager::CheckAchieve(bool state) { ShowPair(_showNoti, _showNotiOnAchieve, state); }

void UIManager::CheckDAchieve(bool state) { ShowPair(_showNotiDAchive, _showNotiOnDAchieve, state); }

void UIManager::ActiveSkip(CallbackDelegate callback) {
  // The node is switched on before Init hands it the callback, which is moved and no longer usable
  // here.
  _skipController->node().SetActive(true);
  _skipController->Init(std::move(callback));
}

void UIManager::ShowResult(int score, int coin, bool coinAd) {
  // The camera is reset at once, before the delay that OpenResult waits out.
  Game().CameraPosSetOrigin();
  StartRoutine(OpenResult(score, coin, coinAd));
}

Routine UIManager::OpenResult(int score, int coin, bool coinAd) {
  co_await Seconds{kResultDelay};
  _resultMgr->node().SetActive(true);
  // Its start steps come first, or they would wipe what it is given.
  co_await NextFrame{};
  _resultMgr->DisplayResult(score, coin, coinAd);
}

void UIManager::ShowResult(bool flag) { _pauseMgr->node().SetActive(flag); }

bool UIManager::IsGameResultActive() const { return _resultMgr->node().IsActive(); }

void UIManager::OnAchievementOpen() {
  PlaySFX("SFX_bt_ok");
  _achievement->node().SetActive(true);
}

void UIManager::OnAchievementClose() {
  PlaySFX("SFX_bt_cancel");
  _achievement->node().SetActive(false);
}

void UIManager::OnUpgradeStatsShopOpen() { OpenShop(E::SHOP::STATS, _resultMgr->_tutorialWeaponNotice); }

void UIManager::OnUpgradeCostumeShopOpen() { OpenShop(E::SHOP::COSTUME, _resultMgr->_tutorialShopNotice); }

// Shares its notice with the costume shop, so opening either one clears it.
void UIManager::OnUpgradeGunShopOpen() { OpenShop(E::SHOP::GUN, _resultMgr->_tutorialShopNotice); }

void UIManager::OpenShop(E::SHOP tab, Node* notice) {
  notice->SetActive(false);
  PlaySFX("SFX_bt_ok");
  // The shop is active before its tab is chosen.
  _upgrade->node().SetActive(true);
  _upgrade->_upgrade(tab);
}

// Plays the sound and leaves the shop's node as it is.
void UIManager::OnShopClose() { PlaySFX("SFX_bt_cancel"); }

void UIManager::OpenUpgrade(bool flag) {
  PlaySFX("SFX_bt_ok");
  _upgradeController->SetActive(flag);
}

}  // namespace vorne
