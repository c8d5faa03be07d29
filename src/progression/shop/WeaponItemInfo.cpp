/*
 * Fills the details popup, places it and makes it as tall as its contents need. ShowInfo works in
 * a fixed order: text first, then the story's height, then the skills, and the plate last, because
 * each step uses what the one before has settled.
 */
#include "progression/shop/WeaponItemInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/text/LocalText.h"
#include "progression/shop/ShopParts.h"

namespace vorne {
namespace {

// On the canvas.
constexpr float kBottom = -331;
constexpr Vec2 kBesideCurrentGun{-28.8f, 330};
// From the anchor, in world units.
constexpr float kGapOnTheLeft = 0.1f;
constexpr float kGapOnTheRight = 1.35f;

}  // namespace

void WeaponItemInfo::ShowInfo(const Sprite* image, const KeyedText& name, const std::string& desc,
                              float damage, const std::vector<std::string>& passives, const Node& position,
                              bool isCurrentWeapon) {
  Popups().Push(node());
  _closeButton->SetActive(true);
  Place(position, isCurrentWeapon);
  _gunImage->sprite = image;
  _weaponName->text(name);
  _weaponDamage->text(damage != 0 ? DamageText(damage) : "");
  _weaponDesc->text(LocalText(desc));
  ShowSkills(passives, kHeadingHeight + FitStory());
  // The top edge depends on the pivot and the final height, so this waits for Place and
  // ShowSkills.
  _contents->position = _thisTransform().LocalRect().At({0.5f, 1});
  _contents->size.y = _thisTransform().size.y;
}

void WeaponItemInfo::Place(const Node& position, bool isCurrentWeapon) {
  Node& popup = _thisTransform();
  if (isCurrentWeapon) {
    popup.pivot = {0.5f, 1};
    popup.position = kBesideCurrentGun;
    return;
  }
  // It opens towards the middle of the screen.
  const float x = position.WorldPosition().x;
  // An anchor at x = 2 puts the popup's right edge at 1.9; one at x = -2 puts its left edge at
  // -0.65. An anchor at exactly 0 opens to the right.
  const bool onTheLeft = x > 0;
  popup.pivot = {onTheLeft ? 1 : 0, 0};
  popup.SetWorldPosition({onTheLeft ? x - kGapOnTheLeft : x + kGapOnTheRight, 0});
  popup.position.y = kBottom;
}

float WeaponItemInfo::FitStory() {
  // It keeps its top under the divider and grows down, rather than shrinking three lines of Japanese or
  // Chinese below the size of the rest.
  Node& story = _weaponDesc->node();
  // Worked out from the box as it is now, and left unchanged below, so repeated calls do not drift
  // and a short story shrinks the box back. A story needing 80 moves the centre down by 9 and
  // returns 18.
  const float top = story.position.y + story.size.y / 2;
  const float needs = LayOutText(_weaponDesc->text(), _weaponDesc->style, {story.size.x, 0}).size.y;
  story.size.y = std::max(kStoryHeight, needs);
  story.position.y = top - story.size.y / 2;
  return story.size.y - kStoryHeight;
}

void WeaponItemInfo::ShowSkills(const std::vector<std::string>& passives, float heading) {
  // With a heading of 254 and two skills the height ends at 254 + 208 = 462, and the slots sit at
  // -290 and -394. Passives beyond the last slot are neither shown nor counted.
  _thisTransform().size.y = heading;
  for (std::size_t i = 0; i < _skillObj.size(); ++i) {
    _skillObj[i]->SetActive(i < passives.size());
    _skillObj[i]->position.y = -(heading + kFirstSkillBelow + kSkillHeight * i);
    if (i >= passives.size()) continue;
    ShowSkill(Data().GetPassiveData(passives[i]), *_skillIcon[i], *_skillName[i], *_skillDesc[i]);
    _thisTransform().size.y += kSkillHeight;
  }
}

void WeaponItemInfo::OnCloseInfo() {
  Popups().Remove(node());
  _closeButton->SetActive(false);
  node().SetActive(false);
}

}  // namespace vorne
