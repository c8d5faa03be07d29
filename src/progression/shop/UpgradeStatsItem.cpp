/*
 * Draws one pip and opens the popup for the skill it carries. UpgradeStatsInfo calls SetItem for
 * each pip in track order, and the pip takes its place from the row's running _xSpace. The pip
 * remembers whether it was lit, which is how it tells a fresh unlock from a mere redraw.
 */
#include "progression/shop/UpgradeStatsItem.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/UpgradeItemSprite.h"
#include "foundation/sound/SoundManager.h"
#include "progression/shop/ShopParts.h"
#include "progression/shop/SkillInfo.h"
#include "progression/shop/UpgradeStatsInfo.h"

namespace vorne {
namespace {

constexpr Vec2 kSkillPipSize{65, 65};
constexpr float kIconLightScale = 0.7f;
/// Seconds into its one-second pulse at which each icon's light begins, so that a wave crosses the page.
constexpr std::array kIconLightPhases = {0.4f, 0.3f, 0.2f, 0.3f, 0.2f, 0.1f, 0.2f, 0.1f, 0.0f};

}  // namespace

void UpgradeStatsItem::SetItem(const UpgradeStatsInfo& info, E::UPGRADETYPE type, E::STATSTYPE stats,
                               bool islock, int index, const std::string& passive, bool upgrade,
                               bool onShow) {
  if (passive != kNoPassive) _passive = &Data().GetPassiveData(passive);
  // Compares with the old state, so it must come before _lock(islock). Going from level 3 to 4
  // celebrates pip 3 alone, as pips 0 to 2 were already lit.
  const bool justLit = upgrade && islock && !__lock && !onShow;
  _ani->SetTrigger(justLit ? "Upgrade" : "Idle");
  if (justLit && type == E::UPGRADETYPE::SKILL) PlaySFX("SFX_unlockSkill");

  _type = type;
  statstype = stats;
  _index = index;
  // Draws at once from _type, statstype and _passive, so those are set first.
  _lock(islock);
  node().position = {info._xSpace, 0};
}

const PassiveData& UpgradeStatsItem::GetPassiveData() const { return Data().GetPassiveData(_unlockPassive); }

void UpgradeStatsItem::_lock(bool value) {
  __lock = value;
  const UpgradeItemSprite& sprites = _itemSprite();
  if (_type == E::UPGRADETYPE::NORMAL) {
    _sprite->sprite = __lock ? sprites._onUpgradelist.at(E::Index(statstype)) : sprites._offUpgrade;
    _sprite->SetNativeSize();
    return;
  }
  ShowIconLight();
  _sprite->sprite = (__lock ? sprites._skillOn : sprites._skillOff).at(_passive->_index);
  _sprite->node().size = kSkillPipSize;
}

void UpgradeStatsItem::ShowIconLight() {
  const int icon = _passive->_index;
  // A reference into the map: a missing entry starts as null and is filled in below, so redrawing
  // reuses the light.
  Animator*& light = _iconlights[icon];
  if (!light) {
    Node& made = _sprite->node().Instantiate(_itemSprite()._iconLight);
    made.scale = Vec2(kIconLightScale);
    light = made.Get<Animator>();
  }
  // Icons beyond the table get a light but no set phase.
  if (icon < std::ssize(kIconLightPhases)) light->Play("Idle", kIconLightPhases.at(icon));
}

void UpgradeStatsItem::OnShowInfo() {
  if (_type != E::UPGRADETYPE::SKILL) return;
  _info->node().SetActive(true);
  _info->ShowInfo(*_passive, node());
}

}  // namespace vorne
