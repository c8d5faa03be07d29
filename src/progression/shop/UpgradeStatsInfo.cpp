/*
 * Runs one stat's row: lays out its pips, sizes the bar that joins them and sells the next level.
 * Showing the row lays out the pips and sets the bar without animation. A purchase pays, raises
 * the saved level and redraws the price at once; SetProgress then grows the bar, and only when it
 * has arrived does SetCurrent light the new pip. OnShow has to come first, since it finds out
 * which pips carry skills.
 */
#include "progression/shop/UpgradeStatsInfo.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/UpgradeItemSprite.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
#include "progression/achievement/AchievemantManager.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopParts.h"
#include "progression/shop/UpgradeStatsItem.h"

namespace vorne {
namespace {

// How far the bar reaches past a skill's pip: a share of the track when shown, and pixels when it grows.
constexpr float kTrackShares = 17;
// Equal to space2 - space / 2, or 32.5 - 12.5: what half a skill pip's room has over half a plain
// one's.
constexpr float kPastSkillPip = 20;
/// The share of the way that the bar covers in a frame grows by this much each frame.
constexpr float kBarAcceleration = 0.015f;
constexpr float kBarCloseEnough = 0.1f;
constexpr float kBarTick = 0.001f;

}  // namespace

int UpgradeStatsInfo::index() const { return Data().GetUpgrade(_type); }
int UpgradeStatsInfo::price() const { return Data()._upgradePrice.at(E::Index(_type))._data.at(index()); }

void UpgradeStatsInfo::OnShow() {
  first = Skills().at(0)._unlockLevel;
  second = Skills().at(1)._unlockLevel;
  third = Skills().at(2)._unlockLevel;
  _rutine = StartRoutine(SetCurrent(true));
  SetStats();
  SetPrice();
  // Below level 2 no pip is passed, and the bar keeps the width it has.
  if (index() >= 2) _progres->size.x = BarWidth(_xSpace / kTrackShares, false);
  isUpgrade = true;
}

const std::vector<Passive>& UpgradeStatsInfo::Skills() const {
  return Data()._upgradeData.at(E::Index(_type))._data._skillUnlock;
}

const Passive* UpgradeStatsInfo::SkillAt(int pip) const {
  if (pip == first) return &Skills()[0];
  if (pip == second) return &Skills()[1];
  return pip == third ? &Skills()[2] : nullptr;
}

// The bar starts at the first pip, so its width is the position of the last lit pip but one. With
// a skill at pip 2, at x = 95, level 4 gives 95 + 20 = 115 after a purchase; measured from the
// first pip at 25, that ends at 140, where pip 3 stands.
float UpgradeStatsInfo::BarWidth(float pastSkill, bool pastThird) const {
  const int pip = index() - 2;
  if (pip < 0) return 0;
  const bool underSkill = SkillAt(pip) && (pastThird || pip != third);
  return _stats.at(pip)->node().position.x + (underSkill ? pastSkill : 0);
}

Routine UpgradeStatsInfo::SetCurrent(bool onShow) {
  const int level = index();
  _xSpace = 0;
  for (int i = 0; i < std::ssize(_stats); ++i) {
    if (const Passive* skill = SkillAt(i)) {
      // A pip stands in the middle of its room, so _xSpace moves on both before and after it.
      // After plain pips at 25 and 50, a skill pip stands at 95 and the next plain one at 140.
      _xSpace += space / 2 + space2;
      _stats[i]->SetItem(*this, E::UPGRADETYPE::SKILL, _type, i < level, i, skill->_passive, isUpgrade,
                         onShow);
      _xSpace += space2 - space / 2;
    } else {
      _xSpace += space;
      _stats[i]->SetItem(*this, E::UPGRADETYPE::NORMAL, _type, i < level, i, UpgradeStatsItem::kNoPassive,
                         isUpgrade, onShow);
    }
  }
  co_await NextFrame{};
  if (level >= kMaxStatLevel) _buyButton->interactable = false;
}

const char* UpgradeStatsInfo::GetString() const { return StatCode(_type); }

void UpgradeStatsInfo::SetStats() { _showIncText->text(GainText(_type, GainPerLevel(_type))); }

void UpgradeStatsInfo::SetPrice() {
  const bool atTheTop = index() >= kMaxStatLevel;
  _buyButton->interactable = !atTheTop;
  _upgradeMax->SetActive(atTheTop);
  // Leaves before price() is read, as the top level has no next price.
  if (atTheTop) return;
  _showPriceText->text(std::to_string(price()));
  _buyButtonDeemd->alpha(Data()._coin() < price() ? kTooDearAlpha : 1);
}

// Expects a level below the top, because it asks for the price straight away.
void UpgradeStatsInfo::OnBuy() {
  if (Data()._coin() < price()) {
    PlaySFX("SFX_bt_unable");
    Popups().ActiveTostPopUp(LocalText("TEXT_NOT_ENOUGH_GOLD"));
    return;
  }
  // Paid before the level goes up: price() follows index(), so the other order would charge the
  // price of the level after this one.
  Data().AddCoin(-price());
  index(index() + 1);
  _controller->CalculateAll();
  SetPrice();
  PlaySFX("SFX_sell");
  StartRoutine(SetProgress());
}

void UpgradeStatsInfo::index(int) {
  Data().SetUpgrade(_type, index() + 1);
  _controller->_playerAni->SetTrigger(GetString());
  Achievements().CheckArchievemant(E::ACHIEVEMANT::UPGRADECOUNT, 1);
  AnalyticsManager::UpgradeStats(_type);
}

Routine UpgradeStatsInfo::SetProgress() {
  const int stat = E::Index(_type);
  // Picture 0 is the one WeaponItem shows when gold is short, so the stats' pictures begin at 1.
  Popups().ActiveTostPopUp(_showIncText->text(), _showIncText->color, ShopSprites()._toastNoti.at(stat + 1));
  _controller->_upgradeParticle.at(stat)->Play();
  Data().CheckCoinUseable();

  const float target = BarWidth(kPastSkillPip, true);
  float t = 0;
  // Each step covers a growing share of what is left: from a gap of 25, first 1.5% (0.375), then
  // 3% of the remaining 24.625. The gap never closes exactly at such shares, hence the tolerance.
  do {
    t += kBarAcceleration;
    co_await Seconds{kBarTick};
    _progres->size.x = Lerp(_progres->size.x, target, t);
  } while (_progres->size.x < target - kBarCloseEnough);

  // Ends a layout that may still be waiting for its frame before another starts.
  _rutine.Stop();
  _rutine = StartRoutine(SetCurrent(false));
  SetStats();
}

}  // namespace vorne
