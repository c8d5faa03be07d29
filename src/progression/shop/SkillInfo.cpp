#include "progression/shop/SkillInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/Records.h"
#include "foundation/data/UpgradeItemSprite.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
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
  node().position.y += kAbovePip;
  _skillIcon->sprite = ShopSprites()._skillOn.at(passive._index);
  _skillDesc->text(LocalText(passive._desc));
  _skillName->text(LocalText(passive._name));
}

void SkillInfo::OnCloseInfo() {
  Popups().Remove(node());
  _closeButton->SetActive(false);
  node().SetActive(false);
}

}  // namespace vorne
