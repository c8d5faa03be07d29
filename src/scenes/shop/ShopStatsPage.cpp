/*
 * Builds the upgrade page, with a row for each stat that holds its gain, a hint, a track of level
 * pips and a buy button. The pips that unlock a skill are picked from the upgrade data while the
 * page is built, so that data must be there first. The pips of all rows share one SkillInfo popup.
 */
#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "foundation/data/DataManager.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/UpgradeStatsInfo.h"
#include "progression/shop/UpgradeStatsItem.h"
#include "scenes/shop/ShopBuilders.h"

namespace vorne {
namespace {

constexpr Vec2 kRowSize{796, 158};
// Rows are 158 high, so this pitch leaves 6 between them.
constexpr float kRowPitch = 164;
/// Enlarges the track until a skill's pip is a thumb across.
constexpr float kTrackScale = 1.15f;
// The track takes its height from this too, so a change of y moves the button and the pips
// together.
constexpr Vec2 kBuyAt{296, -26};
constexpr Vec2 kBuySize{168, 76};
/// What each stat is good for, by STATSTYPE.
constexpr std::array kHints = {"TEXT_SHOP_ATK_HINT", "TEXT_SHOP_SPD_HINT", "TEXT_SHOP_DEF_HINT"};

UpgradeStatsItem& AddPip(Node& track, bool isSkill, Color color, SkillInfo& skillInfo) {
  Node& node = track.AddChild(isSkill ? "SkillPip" : "Pip", {0, 0}, {65, 65});
  UpgradeStatsItem& pip = node.Add<UpgradeStatsItem>();
  pip._info = &skillInfo;
  pip._sprite = &AddImage(node, "Icon", "ui/pip_off");
  // Hidden through the node's opacity, which leaves the glow's colour as it is.
  AddGlow(node, "Flash", {0, 0}, Vec2(isSkill ? 220 : 110), color).node().opacity = 0;
  pip._ani = &node.Add<Animator>("shop_pip");
  // A plain pip has no details to open, so it gets no button. The 65 wide node becomes 65 * 1.15 =
  // 74.75 across under the track's scale.
  if (isSkill) node.Add<Button>().click.Subscribe(&pip, &UpgradeStatsItem::OnShowInfo);
  return pip;
}

void BuildTrack(Node& panel, UpgradeStatsInfo& row, SkillInfo& skillInfo) {
  const int stat = E::Index(row._type);
  Node& track = panel.AddChild("Track", {-380, kBuyAt.y});
  track.scale = Vec2(kTrackScale);
  AddImage(track, "Belt", "shop/belt", {246, 0});

  // The pivot goes to the left edge below, so a wider bar grows to the right from this starting
  // point.
  Image& bar = AddImage(track, "Progress", "ui/bar_fill", {UpgradeStatsInfo::space, -6}, {1, 12});
  bar.color = kStatLooks[stat].color;
  row._progres = &bar.node();
  row._progres->pivot.x = 0;

  const std::vector<Passive>& skills = Data()._upgradeData.at(stat)._data._skillUnlock;
  for (int i = 0; i < kMaxStatLevel; ++i) {
    // Levels count from 0 here: a passive with _unlockLevel 4 marks the fifth pip. Two passives of
    // the same level still give one skill pip.
    const bool isSkill = std::ranges::count(skills, i, &Passive::_unlockLevel) > 0;
    row._stats.push_back(&AddPip(track, isSkill, bar.color, skillInfo));
  }
}

UpgradeStatsInfo& AddStatRow(Node& page, int stat, ShopController& shop, SkillInfo& skillInfo) {
  const StatLook& look = kStatLooks[stat];
  // Stats 0, 1 and 2 land at 164, 0 and -164, which centres three rows on the page.
  Node& panel =
      AddImage(page, std::string(look.name) + "Row", "ui/row", {0, (1 - stat) * kRowPitch}, kRowSize).node();
  UpgradeStatsInfo& row = panel.Add<UpgradeStatsInfo>();
  row._controller = &shop;
  // Must be set before BuildTrack, which uses it to find the colour and the upgrade data.
  row._type = static_cast<E::STATSTYPE>(stat);

  AddGlow(panel, "Light", {-346, 40}, {100, 76}, look.color.WithAlpha(0.3f));
  AddIcon(panel, "Icon", look.icon, {-346, 40}, 54);
  row._showIncText = &AddLabel(panel, "Gain", "", {-206, 42}, {204, 42},
                               {.size = 30, .color = look.color, .align = Align::Left});
  AddText(panel, kHints.at(stat), {140, 42}, {472, 32},
          {.size = 20, .color = Palette::kCream.WithAlpha(0.8f), .align = Align::Right, .bold = false});
  BuildTrack(panel, row, skillInfo);

  const PriceButton buy = AddPriceButton(panel, kBuyAt, kBuySize);
  buy.button.click.Subscribe(&row, &UpgradeStatsInfo::OnBuy);
  row._buyButton = &buy.button;
  row._buyButtonDeemd = &buy.dimmer;
  row._showPriceText = &buy.price;
  // Starts hidden at the button's own place and size, so it can stand in for the button.
  row._upgradeMax = &AddTopLevelMark(panel, kBuyAt, kBuySize);
  return row;
}

}  // namespace

void BuildStatsPage(Node& body, ShopController& shop, SkillInfo& skillInfo) {
  Node& page = body.AddChild("StatsPage", kShopPageCentre);
  page.SetActive(false);
  shop._stats = &page;
  for (int stat = 0; stat < kStatCount; ++stat)
    shop._statsList.push_back(&AddStatRow(page, stat, shop, skillInfo));
}

}  // namespace vorne
