/*
 * Builds the older upgrade screen: the equipped gun and the totals on the left, and a page of
 * dials or a page of guns on the right. BuildOlderUpgradeScreen puts an UpgradeController on the
 * frame's root and passes it through the builders, which fill in its pointers; dials and gun cards
 * get a pointer back to it. Weapon, upgrade and passive data are read while building, so they must
 * be loaded first. Both pages share one place, with the gun page hidden at first.
 */
#include <array>

#include "foundation/data/DataManager.h"
#include "progression/shop/Purse.h"
#include "progression/upgrade/UpgradeController.h"
#include "progression/upgrade/UpgradeItemInfo.h"
#include "progression/upgrade/UpgradePopups.h"
#include "progression/upgrade/UpgradeStats.h"
#include "scenes/shop/ShopBuilders.h"
#include "scenes/shop/ShopPanel.h"

namespace vorne {
namespace {

// Indexed by stat, in the order of kStatLooks. It is read with at(), which throws if kStatCount
// outgrows the list.
constexpr std::array kDialNames = {"UpgradeAtk", "UpgradeSpd", "UpgradeGrd"};
constexpr Vec2 kDialCardSize{260, 488};
constexpr Vec2 kDialCentre{0, 52};
constexpr float kChamberRadius = 88;
constexpr int kGunsInARow = 4;
constexpr Vec2 kGunCardSize{196, 160};
constexpr float kPopupWidth = 440;

void BuildCurrentGun(Node& body, UpgradeController& screen) {
  Node& panel =
      AddImage(body, "CurrentGun", "ui/card_owned", {kShopColumnX, 122}, {kShopColumnWidth, 308}).node();
  AddGlow(panel, "Light", {0, 30}, {330, 220}, Palette::kBrass.WithAlpha(0.3f));
  screen._showInfoName = &AddLabel(panel, "Name", "", {0, 112}, {260, 42}, {.size = 30});
  screen._showInfoSprite = &AddPicture(panel, "Picture", {0, 26}, {230, 130});
  screen._showInfoDmg =
      &AddLabel(panel, "Damage", "", {-76, -96}, {140, 40}, {.size = 28, .color = Palette::kAttack});
  screen._showInfoSkillOne = &AddSkillIcon(panel, {44, -96}, 65);
  screen._showInfoSkillTwo = &AddSkillIcon(panel, {114, -96}, 65);
}

void BuildTotals(Node& body, UpgradeController& screen) {
  Node& panel =
      AddImage(body, "Totals", "ui/panel_inset", {kShopColumnX, -177}, {kShopColumnWidth, 274}).node();
  float y = 90;
  // This order fixes what each index of _showStatList means: attack, defence, speed, critical. It
  // differs from kStatLooks, where speed comes before defence. The rows fall at y = 90, 30, -30
  // and -90.
  for (const char* icon : {"icons/atk", "icons/def", "icons/spd", "icons/crit"}) {
    AddIcon(panel, "Icon", icon, {-134, y}, 42);
    screen._showStatList.push_back(&AddLabel(panel, "Total", "", {26, y}, {264, 56}, {.align = Align::Left}));
    y -= 60;
  }
}

/// Something in a socket, at the end of a spoke that the dial turns to its place.
Image& AddChamber(Node& cylinder, std::string_view sprite, Vec2 size) {
  // The contents sit kChamberRadius above the spoke's origin, so turning the spoke carries them
  // round the cylinder's centre. No angle is set here: until the dial turns them, the spokes all
  // point straight up.
  Node& spoke = cylinder.AddChild("Spoke");
  AddImage(spoke, "Socket", "shop/chamber", {0, kChamberRadius});
  return AddImage(spoke, "Chamber", sprite, {0, kChamberRadius}, size);
}

void BuildCylinder(Node& card, UpgradeStats& dial, int stat) {
  Node& cylinder = AddImage(card, "Cylinder", "shop/cylinder", kDialCentre).node();
  dial._bullet = &cylinder;
  // The plain chambers number kMaxStatLevel less kSkillsPerStat. The loop below adds the three
  // that hold skills.
  for (int i = kSkillsPerStat; i < kMaxStatLevel; ++i)
    dial._normalBox.push_back(&AddChamber(cylinder, "ui/pip_off", {17, 34}));
  for (Image** lit : {&dial._FirstSkillUnlock, &dial._SecondSkillUnlock, &dial._ThirdSkillUnlock}) {
    // _passiveBox grows by one on each pass, so its size is the index of the skill being built: 0,
    // 1, then 2. Pushing the new chamber before this line would skip the first skill.
    const Passive& skill = Data()._upgradeData.at(stat)._data._skillUnlock.at(dial._passiveBox.size());
    // The unlit picture is the base. The lit icon becomes its child at the same size of 38, so it
    // covers the base and turns with the spoke.
    Image& unlit =
        AddChamber(cylinder, "skills/" + Data().GetPassiveData(skill._passive)._icon + "_off", {38, 38});
    dial._passiveBox.push_back(&unlit);
    *lit = &AddSkillIcon(unlit.node(), {0, 0}, 38);
  }
  // The hammer and the hub belong to the card, not to the cylinder, so they stay put when the
  // cylinder turns.
  AddImage(card, "Hammer", "ui/arrow", kDialCentre + Vec2(0, 122), {28, 36}).node().rotation = -90;

  Button& hub = card.AddChild("Skills", kDialCentre, {120, 120}).Add<Button>();
  hub.click.Subscribe(&dial, &UpgradeStats::OnStatsView);
  AddIcon(hub.node(), "Icon", kStatLooks[stat].icon, {0, 0}, 76);
}

UpgradeStats& AddDial(Node& page, int stat, UpgradeController& screen) {
  constexpr Vec2 kBuyAt{0, -180}, kBuySize{200, 76};
  // Stats 0, 1 and 2 land at x = -268, 0 and 268. Cards 260 wide leave gaps of 8.
  Node& card = AddImage(page, kDialNames.at(stat), "ui/row", {(stat - 1) * 268, 0}, kDialCardSize).node();
  UpgradeStats& dial = card.Add<UpgradeStats>();
  dial._upgradeController = &screen;
  dial.showIncrease =
      &AddLabel(card, "Total", "", {0, 212}, {220, 38}, {.size = 28, .color = kStatLooks[stat].color});
  BuildCylinder(card, dial, stat);
  dial.showIncText = &AddLabel(card, "Gain", "", {0, -108}, {220, 38});

  // PriceButton holds references, so the addresses taken from it below are those of the widgets
  // themselves and outlast this local. The same goes for the tooltips, tabs and skill blocks.
  const PriceButton buy = AddPriceButton(card, kBuyAt, kBuySize);
  buy.button.click.Subscribe(&dial, &UpgradeStats::OnBuy);
  dial._isUpgrade = &buy.button.node();
  dial._showPrice = &buy.price;
  // Has the buy button's place and size, and starts hidden, so the dial can swap one for the
  // other.
  dial._UpgradeDone = &AddTopLevelMark(card, kBuyAt, kBuySize);
  return dial;
}

UpgradeItemInfo& AddGun(Node& page, int id, UpgradeController& screen) {
  // Four to a row, centred on the page: gun 0 lands at {-300, 164}, gun 5 at {-100, 0} and gun 11
  // at {300, -164}. Those three rows fill the page, which ends at y = -256; a thirteenth gun would
  // land at -328.
  const Vec2 at{(id % kGunsInARow - 1.5f) * 200, (1 - id / kGunsInARow) * 164};
  Image& background = AddImage(page, Data()._weaponData[id]._id, "ui/card_locked", at, kGunCardSize);
  Node& card = background.node();
  UpgradeItemInfo& item = card.Add<UpgradeItemInfo>();
  item._upgradeController = &screen;
  item._itemBG = &background;
  item._itemImage = &AddPicture(card, "Picture", {0, 2}, {120, 66});

  // The whole card is a button: one while it is locked, another once it is owned.
  const auto addFace = [&](const char* name, void (UpgradeItemInfo::*press)(), Label*& title,
                           Label*& damage) {
    // Both faces cover the whole card, so the active one decides what a press does. title and
    // damage refer to the item's own pointers, and each face fills a different pair.
    Node& face = card.AddChild(name, {0, 0}, kGunCardSize);
    face.Add<Button>().click.Subscribe(&item, press);
    // As wide as the card's head between its corners' scrolls, which two-word names in Russian or Spanish
    // need.
    title = &AddLabel(face, "Name", "", {0, 52}, {172, 28}, {.size = 19});
    damage = &AddLabel(face, "Damage", "", {-42, -50}, {76, 26},
                       {.size = 17, .color = Palette::kAttack, .align = Align::Left});
    return &face;
  };
  item._showButton = addFace("Buy", &UpgradeItemInfo::OnItemBuyItem, item._itemNameText, item._itemDmgText);
  AddIcon(*item._showButton, "Currency", "icons/gold", {68, -50}, 26);
  item._itemPriceText = &AddLabel(*item._showButton, "Price", "", {24, -50}, {58, 26},
                                  {.size = 18, .color = Palette::kBrass, .align = Align::Right});
  // A child of the card, not of the Buy face, so hiding that face leaves the lock as it was. The
  // two have to be switched separately.
  item._itemCanBuy = &AddIcon(card, "TooDear", "icons/lock", {0, 0}, 44);

  item._showInfo =
      addFace("Equip", &UpgradeItemInfo::OnItemSelectToEquip, item._itemUnNameText, item._itemUnDmgText);
  // Inside the Equip face, so it appears and disappears with it.
  Button& info = item._showInfo->AddChild("Info", {62, -44}, {72, 72}).Add<Button>();
  info.click.Subscribe(&item, &UpgradeItemInfo::OnItemViewWeaponData);
  AddIcon(info.node(), "Icon", "icons/info", {0, 0}, 36);
  item._itemSelected = &AddImage(card, "Equipped", "ui/card_selected", {0, 0}, kGunCardSize);
  return item;
}

void BuildDialPage(Node& body, UpgradeController& screen) {
  Node& page = body.AddChild("StatsPage", kShopPageCentre);
  screen._stats = &page;
  // Pushed in stat order, so _statsList is indexed by stat.
  for (int stat = 0; stat < kStatCount; ++stat) screen._statsList.push_back(&AddDial(page, stat, screen));

  const Tooltip tip = AddTooltip(page, "SkillsInfo", {kPopupWidth, 340});
  tip.node.pivot.x = 0.6f;
  UpgradeShowStatsInfo& popup = tip.node.Add<UpgradeShowStatsInfo>();
  screen._showStatsInfo = &popup;
  popup._alpha = &tip.node.Add<CanvasGroup>();
  popup._closeButton = &tip.close.node();
  tip.close.click.Subscribe(&popup, &UpgradeShowStatsInfo::CloseStatsInfo);
  for (int i = 0; i < kSkillsPerStat; ++i) {
    // With the pivot at 0.6, the middle of the 440 wide plate lies at x = -44, not 0. The blocks
    // are therefore placed from LocalRect, which must be read after the pivot is set. For i = 0, 1
    // and 2 the offsets are 104, 0 and -104, which leaves 4 between blocks 100 high.
    const SkillBlock skill = AddSkillBlock(tip.node, tip.node.LocalRect().Centre() + Vec2(0, 104 * (1 - i)));
    popup._skillIcon.push_back(&skill.icon);
    popup._skillName.push_back(&skill.name);
    popup._skillDesc.push_back(&skill.effect);
  }
}

UpgradeShowWeaponInfo& AddGunInfo(Node& page) {
  const Tooltip tip = AddTooltip(page, "GunInfo", {kPopupWidth, UpgradeShowWeaponInfo::WEAPON_NONE_SKILL});
  // Hung mostly to the left, so that it stays on the screen over the last column.
  tip.node.pivot.x = 0.75f;
  UpgradeShowWeaponInfo& popup = tip.node.Add<UpgradeShowWeaponInfo>();
  popup._alpha = &tip.node.Add<CanvasGroup>();
  popup._CloseButton = &tip.close.node();
  tip.close.click.Subscribe(&popup, &UpgradeShowWeaponInfo::OnCloseShowInfo);

  Node& contents = tip.node.AddChild("Contents");
  popup._weaponInfo = &contents;
  popup._itemSprite = &AddPicture(contents, "Picture", {-150, -50}, {104, 64});
  popup._itemName = &AddLabel(contents, "Name", "", {10, -26}, {190, 30}, {.size = 22, .align = Align::Left});
  popup._itemDMG = &AddLabel(contents, "Damage", "", {154, -26}, {92, 30},
                             {.size = 20, .color = Palette::kAttack, .align = Align::Right});
  popup._itemDesc = &AddLabel(contents, "Story", "", {58, -64}, {286, 46},
                              {.size = 16, .align = Align::Left, .wrap = true, .bold = false, .outline = 0});

  // Blocks are 100 high, so this one covers y = -126 to -226 and the next -260 to -360. The popup
  // gets each frame as well as its parts, so it can show or hide a block whole.
  const SkillBlock one = AddSkillBlock(contents, {0, -176});
  popup._weaponSkillOneInfo = &one.frame;
  popup._skillOneSprite = &one.icon;
  popup._skillOneName = &one.name;
  popup._skillOneDesc = &one.effect;
  const SkillBlock two = AddSkillBlock(contents, {0, -310});
  popup._weaponSkillTwoInfo = &two.frame;
  popup._skillTwoSprite = &two.icon;
  popup._skillTwoName = &two.name;
  popup._skillTwoDesc = &two.effect;
  return popup;
}

void BuildGunPage(Node& body, UpgradeController& screen) {
  Node& page = body.AddChild("GunPage", kShopPageCentre);
  // Hidden because it shares kShopPageCentre with the dial page, which is in view first.
  page.SetActive(false);
  screen._gunShop = &page;
  // Cards are pushed in the order of _weaponData, so one id indexes both lists.
  for (int id = 0; id < std::ssize(Data()._weaponData); ++id)
    screen._itemList.push_back(&AddGun(page, id, screen));
  screen._showWeaponInfo = &AddGunInfo(page);
}

void BuildTabs(Node& body, UpgradeController& screen) {
  const ShopTab stats = AddShopTab(body, E::SHOP::STATS);
  const ShopTab guns = AddShopTab(body, E::SHOP::GUN);
  stats.button.click.Subscribe(&screen, &UpgradeController::OnStatsView);
  guns.button.click.Subscribe(&screen, &UpgradeController::OnGunShopView);
  screen._statsShoptabSprite = &stats.image;
  screen._gunShoptabSprite = &guns.image;
  ShareOneSize(std::array{&stats.caption, &guns.caption});
}

}  // namespace

Node& BuildOlderUpgradeScreen(Node& root, std::function<void()> close) {
  const ShopFrame frame = AddShopFrame(root, "OlderUpgrade", "TEXT_UPGRADE");
  UpgradeController& screen = frame.root.Add<UpgradeController>();
  // What closing does is up to the caller; this screen only passes the press on.
  frame.close.click.Subscribe(&screen, std::move(close));
  frame.body.Add<Purse>().gold = &AddCurrencyPill(frame.body, "Gold", "icons/gold", {450, 314});
  BuildCurrentGun(frame.body, screen);
  BuildTotals(frame.body, screen);
  BuildTabs(frame.body, screen);
  BuildDialPage(frame.body, screen);
  BuildGunPage(frame.body, screen);
  return frame.root;
}

}  // namespace vorne
