/*
 * Fills and places the popup for one passive; ShowInfo puts the node on the popup list and
 * OnCloseInfo takes it off.
 */
#include "progression/shop/SkillInfo.h"

#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "progression/shop/ShopParts.h"

namespace vorne {
namespace {

constexpr float kAbovePip = 34;

}  // namespace

void SkillInfo::ShowInfo(const PassiveData& passive, const Node& position) {
  Popups().Push(node());
  _closeButton->SetActive(true);
  PlaySFX("SFX_quest_paper");
  node().SetWorldPosition(position.WorldPosition());
  // Added after the world position is set, which would otherwise overwrite it.
  node().position.y += kAbovePip;
  ShowSkill(passive, *_skillIcon, *_skillName, *_skillDesc);
}

void SkillInfo::OnCloseInfo() {
  Popups().Remove(node());
  _closeButton->SetActive(false);
  node().SetActive(false);
}

}  // namespace vorne
