/*
 * Builds the shop's overlays as node trees and gives their components pointers into them. Each
 * builder adds a component to a node, fills its fields with the labels, images and nodes just
 * made, and subscribes the buttons to its methods. The two info popups are returned, so that the
 * cards and pips of the pages can share one instance, while the confirmation and the unlock popup
 * are stored in the ShopController.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "progression/shop/BuyWeaponInfo.h"
#include "progression/shop/RemindBuyPopUp.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/SkillInfo.h"
#include "progression/shop/WeaponItemInfo.h"
#include "scenes/shop/ShopBuilders.h"

namespace vorne {
namespace {

constexpr float kInfoWidth = 440;
/// The details open over the edge of their card, so the plate keeps this far from both sides of its node.
constexpr float kInfoMargin = 28;

// Popup must be a component with an OnCloseInfo method and a _closeButton that can point to a
// node; a type without them does not compile here. The popup starts hidden, and a press on the
// tooltip's blocker closes it.
template <class Popup>
Popup& AddInfoPopup(Node& parent, std::string name, Vec2 size) {
  const Tooltip tip = AddTooltip(parent, std::move(name), size);
  tip.node.SetActive(false);
  Popup& popup = tip.node.Add<Popup>();
  tip.close.click.Subscribe(&popup, &Popup::OnCloseInfo);
  popup._closeButton = &tip.close.node();
  return popup;
}

/// Turning rays, for something to shine in.
Image& AddRays(Node& parent, float side, Color color) {
  // Additive blending adds the rays to what is drawn behind them, so they brighten it and never
  // darken it.
  Image& rays = AddImage(parent, "Rays", "ui/rays", {0, 0}, Vec2(side));
  rays.color = color;
  rays.blend = Blend::Additive;
  rays.node().Add<Animator>("shop_rays");
  return rays;
}

}  // namespace

// One popup serves gun and costume cards alike. Its root is 440 + 2 * 28 = 496 wide, and the plate
// inside it is 440, which leaves the margin on both sides.
WeaponItemInfo& BuildItemInfo(Node& parent) {
  auto& info = AddInfoPopup<WeaponItemInfo>(parent, "ItemInfo", {kInfoWidth + 2 * kInfoMargin, 1});
  // The root's own tooltip image would fill the margin too, so it is made transparent; the plate
  // below is the one to be seen.
  info.node().Get<Image>()->color.a = 0;
  Node& contents = AddImage(info.node(), "Plate", "ui/tooltip", {0, 0}, {kInfoWidth, 1}).node();
  // With the pivot on the top edge, the negative heights below count down from the top, and a
  // change of the plate's height moves its bottom edge alone.
  contents.pivot.y = 1;
  info._contents = &contents;
  AddGlow(contents, "Light", {-124, -78}, {200, 150}, Palette::kBrass.WithAlpha(0.25f));
  info._gunImage = &AddPicture(contents, "Picture", {-124, -78}, {150, 112});
  info._weaponName =
      &AddLabel(contents, "Name", "", {84, -60}, {232, 42}, {.size = 30, .align = Align::Left});
  info._weaponDamage = &AddLabel(contents, "Damage", "", {84, -100}, {232, 34},
                                 {.color = Palette::kAttack, .align = Align::Left});
  AddImage(contents, "Divider", "ui/divider", {0, -144});
  info._weaponDesc = &AddLabel(contents, "Story", "", {0, -188}, {392, WeaponItemInfo::kStoryHeight},
                               {.size = 20, .wrap = true, .bold = false, .outline = 0});
  // The four lists grow in step, so one index means the same skill block in each of them.
  for (int i = 0; i < kCostumeSkillSlots; ++i) {
    // Where the heading leaves them; a long story moves them down.
    const SkillBlock skill =
        AddSkillBlock(contents, {0, -(WeaponItemInfo::kHeadingHeight + WeaponItemInfo::kFirstSkillBelow +
                                      WeaponItemInfo::kSkillHeight * i)});
    info._skillObj.push_back(&skill.frame);
    info._skillIcon.push_back(&skill.icon);
    info._skillName.push_back(&skill.name);
    info._skillDesc.push_back(&skill.effect);
  }
  return info;
}

// The box is 24 larger than its skill block, 12 on each side. Its pivot is on the bottom edge, so
// it stands above the point where it is placed, and the block's middle lies at half the height
// rather than at 0.
SkillInfo& BuildSkillInfo(Node& parent) {
  const Vec2 size = kSkillBlockSize + Vec2(24);
  auto& info = AddInfoPopup<SkillInfo>(parent, "SkillInfo", size);
  info.node().pivot.y = 0;
  const SkillBlock skill = AddSkillBlock(info.node(), {0, size.y / 2});
  info._skillIcon = &skill.icon;
  info._skillName = &skill.name;
  info._skillDesc = &skill.effect;
  return info;
}

void BuildConfirmation(Node& parent, ShopController& shop) {
  const Window window = AddWindow(parent, "BuyConfirmation", {.size = {680, 440}, .ribbonWidth = 520});
  RemindBuyPopUp& popup = window.root.Add<RemindBuyPopUp>();
  shop._remindPopUp = &popup;
  popup._remindTitle = &window.title;

  // Gun and costume share the well's middle, each under a node of its own, so that one can be
  // shown without the other. The circle belongs to the gun's node and goes with it.
  Node& well = AddImage(window.body, "Well", "ui/panel_inset", {-160, 42}, {256, 216}).node();
  popup._weaponBuy = &well.AddChild("Gun");
  popup._weaponBGCirlce = &AddImage(*popup._weaponBuy, "Circle", "shop/circle");
  popup._weaponSprite = &AddPicture(*popup._weaponBuy, "Picture", {0, 0}, {210, 130});
  popup._costumeBuy = &well.AddChild("Costume");
  popup._costumeSprite = &AddPicture(*popup._costumeBuy, "Picture", {0, 0}, {150, 190});

  popup._weaponName = &AddLabel(window.body, "Name", "", {140, 116}, {300, 46}, {.size = 34});
  popup._weaponPrice = &AddCurrencyPill(window.body, "Price", "icons/gold", {140, 56}, 180);
  popup._weaponPrice->color = Palette::kBrass;
  popup._weaponPrice->style.align = Align::Centre;
  // AddCurrencyPill returns its label alone, so the icon is looked up by node names. "Price" must
  // match the name given to the pill above.
  popup._weaponPurchaseSpirte = window.body.Require("Price").Require("Icon").Get<Image>();
  popup._remindText =
      &AddLabel(window.body, "Question", "", {140, -22}, {300, 84}, {.wrap = true, .bold = false});

  // The buttons are 240 wide with their middles 270 apart, which leaves 30 between them.
  const TextButton no = AddTextButton(window.body, "Cancel", "", {-135, -136}, {240, 76});
  const TextButton yes =
      AddTextButton(window.body, "Confirm", "", {135, -136}, {240, 76}, ButtonLook::Primary);
  no.button.click.Subscribe(&popup, &RemindBuyPopUp::OnCancel);
  yes.button.click.Subscribe(&popup, &RemindBuyPopUp::OnBuy);
  popup._noButtonText = &no.label;
  popup._yesButtonText = &yes.label;
}

// Gun and costume each have a node with rays and a heading, and both pictures share the prize
// node. The popup gets pointers to each of these alternatives, so it can show the set that fits
// the purchase.
void BuildUnlockedPopup(Node& parent, ShopController& shop) {
  Node& root = parent.AddChild("Unlocked");
  root.SetActive(false);
  BuyWeaponInfo& popup = root.Add<BuyWeaponInfo>();
  shop._showBuyInfo = &popup;
  AddBlocker(root);
  AddVeil(root, "Veil", Palette::kVeil.WithAlpha(0.98f));

  Node& stage = root.AddChild("Stage", {0, 30});
  AddGlow(stage, "Light", {0, 0}, {900, 640}, Palette::kBrass.WithAlpha(0.35f));
  popup._gunUnLock = &stage.AddChild("Gun");
  // These rays go into a field of the popup and start white, which leaves the sprite's own
  // colours; the costume's rays are tinted here and not handed over.
  popup._image = &AddRays(*popup._gunUnLock, 720, kWhite);
  popup._costumeUnLock = &stage.AddChild("Costume");
  AddRays(*popup._costumeUnLock, 720, Palette::kGem.WithAlpha(0.4f));
  popup._particle =
      &stage.AddChild("Smoke").Add<ParticleSystem>("shop_unlock_smoke", ParticleSystem::Start::WhenShown);
  popup._particle1 =
      &stage.AddChild("Bats").Add<ParticleSystem>("shop_unlock_bats", ParticleSystem::Start::WhenShown);
  // The two fields are read here, so both nodes must exist by now. std::pair turns the string
  // literals into plain pointers, which gives both entries one type in spite of their different
  // lengths, as the braced list needs.
  for (const auto& [variant, key] : {std::pair(popup._gunUnLock, "TEXT_GUN_UNLOCKED"),
                                     std::pair(popup._costumeUnLock, "TEXT_COSTUME_UNLOCKED")}) {
    Node& heading = variant->AddChild("Heading", {0, 210});
    // In front of the smoke.
    heading.depth = -1;
    AddImage(heading, "Crest", "ui/crest", {0, 58});
    AddImage(heading, "Ribbon", "ui/ribbon", {0, 0}, {640, 80});
    AddText(heading, key, {0, 5}, {470, 46}, {.size = 32});
  }

  // The animator sits on the parent of both pictures, so the same motion carries whichever is
  // shown.
  Node& prize = stage.AddChild("Prize");
  popup._weaponImage = &AddPicture(prize, "GunPicture", {0, 0}, {360, 220});
  popup._costumeImage = &AddPicture(prize, "CostumePicture", {0, 0}, {225, 285});
  prize.Add<Animator>("shop_prize");
  stage.AddChild("Sparks").Add<ParticleSystem>("shop_unlock_sparks", ParticleSystem::Start::WhenShown);

  // The name, the divider and the button hang on the root, so the stage's offset of 30 does not
  // move them.
  popup._weaponName = &AddLabel(root, "Name", "", {0, -156}, {640, 60}, {.size = 44, .outline = 3});
  AddImage(root, "Divider", "ui/divider", {0, -200});
  AddTextButton(root, "CloseUnlocked", "TEXT_CLOSE", {0, -266}, {260, 76}, ButtonLook::Primary)
      .button.click.Subscribe(&popup, &BuyWeaponInfo::OnCloseBuyInfo);
}

}  // namespace vorne
