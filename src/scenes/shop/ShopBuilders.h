#pragma once

#include <string>

#include "foundation/Enums.h"
#include "scenes/Widgets.h"

// The parts that the shop and the older upgrade screen are put together from.
namespace vorne {

class ShopController;
class SkillInfo;
class WeaponItemInfo;

// The well on the right, which the pages share, and the column on the left.
inline constexpr Vec2 kShopPageSize{820, 512};
inline constexpr Vec2 kShopPageCentre{178, -58};
inline constexpr float kShopColumnX = -418;
inline constexpr float kShopColumnWidth = 344;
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

/// A window that fills the screen, on a canvas of its own, with the well for its pages.
struct ShopFrame {
  /// Show and hide this.
  Node& root;
  /// The contents go here, measured from the middle of the screen.
  Node& body;
  /// Named "Close" and the frame's name.
  Button& close;
};
ShopFrame AddShopFrame(Node& root, const std::string& name, const std::string& titleKey);

struct ShopTab {
  Button& button;
  Image& image;
  Label& caption;
};
ShopTab AddShopTab(Node& body, E::SHOP page);

/// A plate in front of everything else, with the dimmed screen behind it for a close button.
struct Tooltip {
  Node& node;
  PointerTarget& close;
};
Tooltip AddTooltip(Node& parent, std::string name, Vec2 size);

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
