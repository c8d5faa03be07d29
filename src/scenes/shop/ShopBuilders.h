#pragma once

#include <string>

#include "scenes/Widgets.h"

// The parts that the shop panel is put together from.
namespace vorne {

class ShopController;
class SkillInfo;
class WeaponItemInfo;

/// The well on the right, which the three pages share.
inline constexpr Vec2 kShopPageSize{820, 512};
inline constexpr Vec2 kShopPageCentre{178, -58};
/// The most passive skills that a gun or a costume has.
inline constexpr int kGunSkillSlots = 2;
inline constexpr int kCostumeSkillSlots = 3;

struct StatLook {
  const char* name;
  const char* icon;
  Color color;
};
/// By STATSTYPE.
inline constexpr StatLook kStatLooks[] = {{"Attack", "icons/atk", Palette::kAttack},
                                          {"Speed", "icons/spd", Palette::kSpeed},
                                          {"Defence", "icons/def", Palette::kDefence}};

/// An image that keeps its shape inside `box`, for a gun or a portrait that code chooses.
Image& AddPicture(Node& parent, std::string name, Vec2 at, Vec2 box);
/// The same for a passive skill's icon.
Image& AddSkillIcon(Node& parent, Vec2 at, float side);

struct PriceButton {
  Button& button;
  CanvasGroup& dimmer;
  Image& currency;
  Label& price;
};
PriceButton AddPriceButton(Node& parent, Vec2 at, Vec2 size);
/// The plate that says a stat is at its top level. It starts hidden.
Node& AddTopLevelMark(Node& parent, Vec2 at, Vec2 size);

/// A framed line that says what a passive skill does.
struct SkillBlock {
  Node& frame;
  Image& icon;
  Label& name;
  Label& effect;
};
inline constexpr Vec2 kSkillBlockSize{408, 100};
SkillBlock AddSkillBlock(Node& parent, Vec2 at);

/// The head of an item's details. It hangs 220 down from the parent's origin.
struct ItemHeading {
  Image& picture;
  Label& name;
  Label& damage;
  Label& story;
};
ItemHeading AddItemHeading(Node& parent);

/// The left column: the equipped gun, the gunner in his alcove, and his totals.
void BuildLoadout(Node& body, ShopController& shop);
void BuildStatsPage(Node& body, ShopController& shop, SkillInfo& skillInfo);
/// The pages of guns and of costumes, and the arrows that they share.
void BuildWarePages(Node& body, ShopController& shop, WeaponItemInfo& itemInfo);

// The popups. All start hidden.
WeaponItemInfo& BuildItemInfo(Node& parent);
SkillInfo& BuildSkillInfo(Node& parent);
void BuildConfirmation(Node& parent, ShopController& shop);
void BuildUnlockedPopup(Node& parent, ShopController& shop);

}  // namespace vorne
