/*
 * Passes the battle's events on to the parts of the HUD and keeps the coin text and the skill
 * bullet icons itself. A new bullet's icon takes a longer way than its loss: DisplaySkillGauge
 * starts the ring's spin, the spin calls back for DisplayLoadedSkillBullet, and the effect started
 * there ends in EventSKillOn, which shows the icon.
 */
#include "interface/hud/UIManager.h"

#include "battle/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/hud/DamagedScreenEffect.h"
#include "interface/hud/DisplayDamageManager.h"
#include "interface/hud/SkillGaugeController.h"

namespace vorne {

void UIManager::OnCreate() {
  _attackBtnCanvas = _tutorialAttackBtn->Get<Canvas>();
  _shieldBtnCanvas = _tutorialSheildBtn->Get<Canvas>();
  _skillBtnCanvas = _tutorialSkillBtn->Get<Canvas>();
  _skillBulletCanvas = _tutorialSkillBulletBtn->Get<Canvas>();
}

void UIManager::OnStart() {
  GameManager::OnCoinChanged.Subscribe(this, &UIManager::DisplayCoin);
  WatchBadges();
  // Draws the starting amount instead of waiting for the first change.
  DisplayCoin();
}

void UIManager::DisplayCoin() {
  _displayCoin->text(std::to_string(Game().CurrentCoin()));
  _coinAnim->Play("ScoreUp");
}

void UIManager::InitSkillGauge(int count) { _skillGaugeController->InitGauge(count); }

void UIManager::DisplaySkillGauge(int count, int reloadCount) {
  // With two bullets loaded out of five icons, indices 2, 3 and 4 are hidden.
  for (int i = count; i < std::ssize(_bulletCount); ++i) {
    _bulletCount.at(i)->SetActive(false);
    // A bullet that is fired while it is still sliding in must not arrive.
    _bulletEffectCount.at(i)->SetActive(false);
  }
  _skillDisableBtnImg->node().SetActive(count == 0);
  _skillDisableBulletImg->node().SetActive(count == 0);
  _skillableBtnImg->node().SetActive(count != 0);
  // A reloadCount of 0 with bullets loaded starts the spin that leads to the new icon.
  _skillGaugeController->SkillOn(count, reloadCount);
}

void UIManager::DisplayLoadedSkillBullet() {
  const int newest = Game().GetSkillLoadedCount() - 1;
  // No bullet loaded gives -1, and a bullet beyond the last effect has nothing to show.
  if (newest < 0 || newest >= std::ssize(_bulletEffectCount)) return;
  // A bullet whose icon is already visible does not slide in again.
  if (!_bulletCount.at(newest)->IsActive()) _bulletEffectCount[newest]->SetActive(true);
}

void UIManager::EventSKillOn(int index) {
  if (index >= Game().GetSkillLoadedCount() - 1) _bulletCount.at(index)->SetActive(true);
}

void UIManager::DamagedScreenEffect() { _dsEffect->Damaged(); }

void UIManager::GaugeWarning(bool flag) { _gaugeWarning->SetActive(flag); }

void UIManager::DisplayDmg(int damage, bool playerDamage, Vec2 pos, bool isCritical) {
  _displayDmgMgr->DisplayDmg(damage, playerDamage, pos, isCritical);
}

void UIManager::DisplayBlock(Vec2 pos) { _displayDmgMgr->DisplayBlock(pos); }

void UIManager::DisplayMiss(Vec2 pos) { _displayDmgMgr->DisplayMiss(pos); }

}  // namespace vorne
