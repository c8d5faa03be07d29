/*
 * Runs one dial, from the saved level to the price, the gain, the chambers and the turn of the
 * cylinder. Nearly all of it is derived from `_Index`, which `Load` reads and `OnBuy` raises.
 * `Load` has to come first, because it also sets the levels by which skill chambers are told from
 * cartridges. A purchase reports to the controller, whose totals read this dial's gain.
 */
#include "progression/upgrade/UpgradeStats.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/text/LocalText.h"
#include "progression/achievement/AchievemantManager.h"
#include "progression/shop/ShopParts.h"
#include "progression/upgrade/UpgradeController.h"
#include "progression/upgrade/UpgradePopups.h"

namespace vorne {
namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

// A name that is neither of the two tested counts as defence.
E::STATSTYPE UpgradeStats::Stat() const {
  if (node().name == "UpgradeAtk") return E::STATSTYPE::ATK;
  return node().name == "UpgradeSpd" ? E::STATSTYPE::SPD : E::STATSTYPE::DEF;
}

// The price of the step from the present level to the next. `ShowLevel` and `OnBuy` check
// `upgradeDone` before they ask for it.
int UpgradeStats::price() const { return Data()._upgradePrice.at(E::Index(Stat()))._data.at(_Index); }
float UpgradeStats::_showCurrentUpgradeStat() const { return GainPerLevel(Stat()) * _Index; }

void UpgradeStats::OnShow() {
  Load();
  _newSkill(IsSkillChamber(_Index));
}

void UpgradeStats::Load() {
  const std::vector<Passive>& skills = Data()._upgradeData.at(E::Index(Stat()))._data._skillUnlock;
  first = skills.at(0)._unlockLevel;
  second = skills.at(1)._unlockLevel;
  // The last chamber holds a skill, whatever the table says.
  third = kMaxStatLevel - 1;
  _unlockPassive = {skills.at(0)._passive, skills.at(1)._passive, skills.at(2)._passive};
  _Index = Data().GetUpgrade(Stat());
  // With twelve chambers the spacing is 30 degrees, so level 3 stands at 90.
  _bullet->rotation = _Index * xSpace();
  ShowLevel();
}

void UpgradeStats::ShowLevel() {
  upgradeDone = _Index >= kMaxStatLevel;
  _isUpgrade->SetActive(!upgradeDone);
  _UpgradeDone->SetActive(upgradeDone);
  if (!upgradeDone) _showPrice->text(std::to_string(price()));
  showIncrease->text(GainText(Stat(), _showCurrentUpgradeStat()));
  ShowChambers();
}

void UpgradeStats::ShowChambers() {
  const UpgradeItemSprite& sprites = ShopSprites();
  const std::array icons = {_FirstSkillUnlock, _SecondSkillUnlock, _ThirdSkillUnlock};
  // Each comparison adds 1 once the level has gone past that chamber. With skills at 2, 5 and 9
  // and a level of 4, one skill and three cartridges are passed. Chamber 2 itself counts from
  // level 3 on.
  _passiveToIndex = (first < _Index) + (second < _Index) + (third < _Index);
  _normalToIndex = _Index - _passiveToIndex;
  int cartridges = 0, skills = 0;
  for (int i = 0; i < kMaxStatLevel; ++i) {
    Image* chamber = IsSkillChamber(i) ? _passiveBox.at(skills) : _normalBox.at(cartridges);
    // The spokes run against the dial's turn, so at level n the chamber n comes to rest at zero
    // degrees.
    chamber->node().parent()->rotation = -i * xSpace();
    if (IsSkillChamber(i)) {
      icons.at(skills)->sprite = sprites.GetIconSprite(Data().GetPassiveData(_unlockPassive[skills])._icon);
      icons.at(skills)->node().SetActive(skills < _passiveToIndex);
      ++skills;
    } else {
      chamber->sprite = cartridges < _normalToIndex ? sprites._onUpgrade : sprites._offUpgrade;
      ++cartridges;
    }
  }
}

void UpgradeStats::OnBuy() {
  if (upgradeDone || Data()._coin() < price()) return;
  // Kept before the level rises, since `price()` would then give the cost of the next step.
  const int paid = price();
  ++_Index;
  // The level is saved before the payment, so that whatever listens to the purse finds the new
  // one.
  if (_Save) Data().SetUpgrade(Stat(), _Index);
  ShowLevel();
  _upgradeController->CalculateAll();
  Data().AddCoin(-paid);
  Achievements().CheckArchievemant(E::ACHIEVEMANT::UPGRADECOUNT, 1);

  _newSkill(IsSkillChamber(_Index));
  if (!upgradeDone) {
    _turning.Stop();
    _turning = StartRoutine(Turn(_Index * xSpace()));
  } else if (std::ranges::count(Passives()._showCurrentActivePassive, _unlockPassive.back()) == 0) {
    Passives().AddPassive(_unlockPassive.back());
  }
}

Routine UpgradeStats::Turn(float angle) {
  for (Stopwatch watch; watch.Elapsed() < kTurnSeconds; co_await NextFrame{})
    _bullet->rotation = Lerp(_bullet->rotation, angle, watch.Elapsed());
  _bullet->rotation = angle;
}

void UpgradeStats::_newSkill(bool next) {
  newSkill = next;
  // Blinking may stop while the promise is on the label, so the plain gain is written back
  // afterwards.
  _newSkillRutine.Stop();
  showIncText->text(GainText(Stat(), GainPerLevel(Stat())));
  if (_newSkill()) _newSkillRutine = StartRoutine(Blink());
}

Routine UpgradeStats::Blink() {
  // Endless by itself; it runs until `_newSkill` stops the routine.
  for (;;) {
    showIncText->text(FormatText("<color=yellow>{0}</color>", LocalText("TEXT_NEW_SKILL")));
    co_await Seconds{kBlinkSeconds};
    showIncText->text(GainText(Stat(), GainPerLevel(Stat())));
    co_await Seconds{kBlinkSeconds};
  }
}

void UpgradeStats::OnStatsView() {
  _upgradeController->_showStatsInfo->ShowStatsInfo(_unlockPassive, node().position);
}

}  // namespace vorne
