/*
 * Puts the shop together. BuildShop makes the frame, adds a ShopController to its root, and hands
 * that controller to the builders of the column, tabs, pages and popups, which connect their
 * widgets to it. Contents go on the frame's body, while the popups go on its root.
 */
#include "scenes/shop/ShopPanel.h"

#include <array>

#include "progression/shop/Purse.h"
#include "progression/shop/ShopController.h"
#include "scenes/shop/ShopBuilders.h"

namespace vorne {
namespace {

void BuildTabs(Node& body, ShopController& shop) {
  const auto addTab = [&](E::SHOP page, void (ShopController::*open)(), Image*& image, Label*& caption) {
    const ShopTab tab = AddShopTab(body, page);
    tab.button.click.Subscribe(&shop, open);
    image = &tab.image;
    caption = &tab.caption;
  };
  addTab(E::SHOP::STATS, &ShopController::OnOpenStats, shop._statsShoptabSprite, shop._upgradeStatsText);
  addTab(E::SHOP::GUN, &ShopController::OnOpenGunShop, shop._gunShoptabSprite, shop._upgradeWeaponText);
  addTab(E::SHOP::COSTUME, &ShopController::OnOpenCostumeShop, shop._costumeShoptabSprite,
         shop._upgradeCostumeText);
  // Reads the caption pointers that the three addTab calls have just set, so it has to come after
  // them.
  ShareOneSize(std::array{shop._upgradeStatsText, shop._upgradeWeaponText, shop._upgradeCostumeText});
}

void BuildPurse(Node& body) {
  Node& node = body.AddChild("Purse", {0, 314});
  Purse& purse = node.Add<Purse>();
  purse.gold = &AddCurrencyPill(node, "Gold", "icons/gold", {312, 0}, 180);
  purse.gems = &AddCurrencyPill(node, "Gems", "icons/gem", {480, 0}, 140);
}

}  // namespace

ShopController& BuildShop(Node& root) {
  const ShopFrame frame = AddShopFrame(root, "Shop", "TEXT_SHOP_TITLE");
  ShopController& shop = frame.root.Add<ShopController>();
  frame.close.click.Subscribe(&shop, &ShopController::CloseShop);
  BuildLoadout(frame.body, shop);
  BuildTabs(frame.body, shop);
  BuildPurse(frame.body);
  // The popup is an argument, so it is built before the page that needs it. The next line does the
  // same for the item popup.
  BuildStatsPage(frame.body, shop, BuildSkillInfo(frame.root));
  BuildWarePages(frame.body, shop, BuildItemInfo(frame.root));
  BuildConfirmation(frame.root, shop);
  BuildUnlockedPopup(frame.root, shop);
  return shop;
}

}  // namespace vorne
