/*
 * Fills, places and shows the two popups of the upgrade screen, one for a dial's skills and one
 * for a gun. Opening sets the alpha to 1 and shows the close button, and closing undoes both while
 * the popup's node stays active. The gun's popup also changes its height to suit the number of
 * skills.
 */
#include "progression/upgrade/UpgradePopups.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/UpgradeItemSprite.h"
#include "progression/shop/ShopParts.h"
#include "progression/upgrade/UpgradeItemInfo.h"

namespace vorne {
namespace {

/// This screen finds a skill's icon by its name, not by its number.
void ShowSkillOf(const std::string& id, Image& icon, Label& name, Label& effect) {
  const PassiveData& skill = Data().GetPassiveData(id);
  ShowSkill(skill, icon, name, effect);
  // This has to follow `ShowSkill`, so that the icon found by name is the one that stays.
  icon.sprite = ShopSprites().GetIconSprite(skill._icon);
}

}  // namespace

void UpgradeShowStatsInfo::ShowStatsInfo(const std::vector<std::string>& passives, Vec2 position) {
  // The number of icons sets the count, so there must be at least as many passives, names and
  // descriptions.
  for (std::size_t i = 0; i < _skillIcon.size(); ++i)
    ShowSkillOf(passives.at(i), *_skillIcon[i], *_skillName[i], *_skillDesc[i]);
  node().position = position;
  _alpha->alpha(1);
  _closeButton->SetActive(true);
}

void UpgradeShowStatsInfo::CloseStatsInfo() {
  _closeButton->SetActive(false);
  _alpha->alpha(0);
}

void UpgradeShowWeaponInfo::ShowWeaponInfo(const UpgradeItemInfo& row) {
  // An earlier placing is stopped first, so that two rows cannot both be writing to the popup.
  _placing.Stop();
  _placing = StartRoutine(SetWeaponPos(&row));
}

Routine UpgradeShowWeaponInfo::SetWeaponPos(const UpgradeItemInfo* row) {
  constexpr std::array kHeights = {WEAPON_NONE_SKILL, WEAPON_ONE_SKILL, WEAPON_TWO_SKILL};
  constexpr std::array kLifts = {WEAPON_NONE_POS, WEAPON_ONE_POS, WEAPON_TWO_POS};
  const std::vector<std::string>& passives = row->_itemPassive;
  // Capped at the last entry of the tables: a gun with three passives gets the layout for two.
  const std::size_t skills = std::min(passives.size(), kHeights.size() - 1);

  _alpha->alpha(1);
  _CloseButton->SetActive(true);
  _weaponSkillOneInfo->SetActive(skills >= 1);
  _weaponSkillTwoInfo->SetActive(skills >= 2);
  if (skills >= 1) ShowSkillOf(passives[0], *_skillOneSprite, *_skillOneName, *_skillOneDesc);
  if (skills >= 2) ShowSkillOf(passives[1], *_skillTwoSprite, *_skillTwoName, *_skillTwoDesc);

  node().size.y = kHeights[skills];
  // With one skill the popup is 260 high and stands 30 to the right of its row and 56.5 above it.
  node().position = row->node().position + Vec2(WEAPON_XPOS, kLifts[skills]);
  // Read after the height is set, because the top edge moves with it.
  _weaponInfo->position = node().LocalRect().At({0.5f, 1});
  _itemSprite->sprite = row->_itemImage->sprite;
  _itemDesc->text(row->_itemDesc);
  _itemDMG->text(DamageText(row->_itemDamage));
  _itemName->text(row->_itemName);
  co_return;
}

void UpgradeShowWeaponInfo::OnCloseShowInfo() {
  _CloseButton->SetActive(false);
  _alpha->alpha(0);
}

}  // namespace vorne
