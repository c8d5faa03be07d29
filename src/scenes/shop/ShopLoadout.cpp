/*
 * Builds the shop's left column: the equipped gun's row, the gunner in his alcove and the totals.
 * BuildLoadout runs three builders, which hang their widgets on the body and store pointers to
 * them in the ShopController. The labels start empty and wait for the shop's text. The alcove goes
 * in first, so the gun row and the totals are later siblings.
 */
#include "engine/particles/ParticleSystem.h"
#include "progression/shop/ShopController.h"
#include "scenes/ShowGunner.h"
#include "scenes/shop/ShopBuilders.h"

namespace vorne {
namespace {

// Measured from the alcove's middle. The gunner and the surges share it, so that the effect stays
// at his feet if he is moved.
constexpr Vec2 kGunnerFeet{-6, -130};

void BuildCurrentGun(Node& body, ShopController& shop) {
  Button& button = AddButton(body, "CurrentGun", "ui/row", {kShopColumnX, 222}, {kShopColumnWidth, 108});
  button.click.Subscribe(&shop, &ShopController::OnShowCurrentWeapon);
  Node& panel = button.node();
  shop.weaponPosition = &panel;
  AddGlow(panel, "Light", {-98, 0}, {170, 110}, Palette::kBrass.WithAlpha(0.3f));
  shop._gunSprite = &AddPicture(panel, "Picture", {-98, 0}, {120, 76});
  shop._gunName = &AddLabel(panel, "Name", "", {64, 25}, {184, 34}, {.align = Align::Left});
  shop._gunDesc = &AddLabel(panel, "Damage", "", {19, -18}, {94, 30},
                            {.size = 21, .color = Palette::kAttack, .align = Align::Left});
  // Icons 42 wide at x = 92 and 136 leave a gap of 2 and end at 157, inside the row's edge at 172.
  for (int i = 0; i < kGunSkillSlots; ++i)
    shop._gunPassive.push_back(&AddSkillIcon(panel, {92 + 44 * i, -18}, 42));
}

void BuildAlcove(Node& body, ShopController& shop) {
  Node& alcove = AddImage(body, "Alcove", "shop/alcove", {kShopColumnX, -8}).node();
  alcove.Add<Mask>();
  alcove.AddChild("Motes").Add<ParticleSystem>("shop_motes", ParticleSystem::Start::WhenShown);
  shop._playerAni = &AddShowGunner(alcove, "Gunner", kGunnerFeet, 1);
  for (const StatLook& stat : kStatLooks) {
    // One system for each stat, pushed in the order of kStatLooks, so _upgradeParticle is indexed
    // by STATSTYPE. They play the same effect and differ in startColor.
    ParticleSystem& surge =
        alcove.AddChild(std::string(stat.name) + "Surge", kGunnerFeet).Add<ParticleSystem>("shop_upgrade");
    surge.startColor = stat.color;
    shop._upgradeParticle.push_back(&surge);
  }

  Node& costume = alcove.AddChild("CurrentCostume", {136, 136});
  // The skill icons below hang from this node too, at y = -44, -88 and -132, so one switch covers
  // them all.
  shop._costumeOnOff = &costume;
  AddIcon(costume, "Icon", "icons/costume", {0, 0}, 40);
  for (int i = 0; i < kCostumeSkillSlots; ++i)
    shop._costumePassive.push_back(&AddSkillIcon(costume, {0, -44 * (i + 1)}, 42));
}

void BuildTotals(Node& body, ShopController& shop) {
  Node& panel =
      AddImage(body, "Totals", "ui/panel_inset", {kShopColumnX, -249}, {kShopColumnWidth, 130}).node();
  const auto addTotal = [&panel](const StatLook& look, Vec2 at, Label*& caption, Label*& value) {
    Node& cell = panel.AddChild(look.name, at);
    AddIcon(cell, "Icon", look.icon, {-54, 0}, 42);
    value = &AddLabel(cell, "Value", "", {26, -10}, {108, 30}, {.size = 23, .align = Align::Left});
    caption = &AddLabel(cell, "Caption", "", {26, 14}, {108, 22},
                        {.size = 16, .color = look.color, .align = Align::Left});
  };
  addTotal(kStatLooks[0], {-80, 28}, shop._atkText, shop._userAtkText);
  addTotal(kStatLooks[1], {80, 28}, shop._spdText, shop._userSpdText);
  addTotal(kStatLooks[2], {-80, -28}, shop._defText, shop._userDefText);
  // Critical has no entry in kStatLooks, so its look is written out here.
  addTotal({"Critical", "icons/crit", Palette::kBrass}, {80, -28}, shop._criText, shop._userCriText);
}

}  // namespace

void BuildLoadout(Node& body, ShopController& shop) {
  BuildAlcove(body, shop);
  BuildCurrentGun(body, shop);
  BuildTotals(body, shop);
}

}  // namespace vorne
