#pragma once

#include <string>
#include <vector>

#include "foundation/Enums.h"

// What the pages and popups of the shop, and of the older upgrade screen, have in common.
namespace vorne {

class Image;
class Label;
class PassiveManager;
class UpgradeItemSprite;
struct PassiveData;

/// The opacity of a price that the player cannot pay.
inline constexpr float kTooDearAlpha = 0.6f;

PassiveManager& Passives();
const UpgradeItemSprite& ShopSprites();

/// A total as it is shown, without the stray last digit that float sums leave: 6.8 and not 6.800001.
std::string TotalText(float total);
/// "12 DMG".
std::string DamageText(float damage);
/// "ATK", "SPD" or "DEF"; empty for anything else.
const char* StatCode(E::STATSTYPE stat);
/// The stat's name in the player's language.
std::string StatCaption(E::STATSTYPE stat);
/// What one level adds to the stat.
float GainPerLevel(E::STATSTYPE stat);
/// "ATK +2".
std::string GainText(E::STATSTYPE stat, float gain);

/// Says what a passive skill is and does.
void ShowSkill(const PassiveData& skill, Image& icon, Label& name, Label& effect);
/// Gives each passive skill a slot with its icon, and hides the slots left over.
void ShowPassiveIcons(const std::vector<Image*>& slots, const std::vector<std::string>& passives);
/// Takes off the skills of one piece of gear and puts on another's.
void SwapPassives(const std::vector<std::string>& off, const std::vector<std::string>& on);

}  // namespace vorne
