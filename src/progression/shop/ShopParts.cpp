/*
 * Holds small helpers that the shop's pages share: access to sprites and passives, texts for
 * numbers and stats, and the icons and swapping of passive skills. The sprites come from
 * PassiveManager, so its instance and its _sprite must exist before an icon is drawn.
 */
#include "progression/shop/ShopParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/text/LocalText.h"

namespace vorne {

PassiveManager& Passives() { return *PassiveManager::Instance(); }
const UpgradeItemSprite& ShopSprites() { return *Passives()._sprite; }

std::string TotalText(float total) {
  constexpr double kSteps = 10'000;
  // Keeps four decimals: 6.800001 becomes 68000.01, rounds to 68000 and comes back as 6.8.
  return LocalNumber(std::round(total * kSteps) / kSteps);
}

std::string DamageText(float damage) { return FormatText("{0} DMG", damage); }

const char* StatCode(E::STATSTYPE stat) {
  switch (stat) {
    case E::STATSTYPE::ATK: return "ATK";
    case E::STATSTYPE::SPD: return "SPD";
    case E::STATSTYPE::DEF: return "DEF";
    default: return "";
  }
}

std::string StatCaption(E::STATSTYPE stat) { return LocalText(std::string("TEXT_STAT_") + StatCode(stat)); }

// The table is indexed by the stat's enum position, and at() throws if it has no entry there.
float GainPerLevel(E::STATSTYPE stat) { return Data()._upgradeData.at(E::Index(stat))._data._increaseAmount; }

std::string GainText(E::STATSTYPE stat, float gain) {
  return FormatText("{0} +{1}", StatCaption(stat), gain);
}

void ShowSkill(const PassiveData& skill, Image& icon, Label& name, Label& effect) {
  icon.sprite = ShopSprites()._skillOn.at(skill._index);
  name.text(LocalText(skill._name));
  effect.text(LocalText(skill._desc));
}

void ShowPassiveIcons(const std::vector<Image*>& slots, const std::vector<std::string>& passives) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // With three slots and two skills the third slot is hidden; skills beyond the last slot are
    // not shown.
    const bool used = i < passives.size();
    slots[i]->node().SetActive(used);
    if (used) slots[i]->sprite = ShopSprites()._skillOn.at(Data().GetPassiveData(passives[i])._index);
  }
}

void SwapPassives(const std::vector<std::string>& off, const std::vector<std::string>& on) {
  // Removal goes first, so that for a skill on both lists the last call is the one that adds it.
  for (const std::string& id : off) Passives().DeletePassive(id);
  for (const std::string& id : on) Passives().AddPassive(id);
}

}  // namespace vorne
