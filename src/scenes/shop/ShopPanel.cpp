#include "scenes/shop/ShopPanel.h"

#include "progression/shop/Purse.h"
#include "progression/shop/ShopController.h"
#include "scenes/shop/ShopBuilders.h"

namespace vorne {
namespace {

/// In front of the result screen, which opens it.
constexpr float kShopDepth = -20;
constexpr Vec2 kFrameSize{1256, 680};
constexpr Vec2 kFrameCentre{0, -14};
constexpr Vec2 kTabSize{264, 72};

struct Tab {
  Image* image;
  Label* caption;
};

Tab AddTab(Node& body, std::string name, int place, std::string_view icon, ShopController& shop,
           void (ShopController::*open)()) {
  const Vec2 at =
      kShopPageCentre + Vec2((place - 1) * (kTabSize.x + 4), (kShopPageSize.y + kTabSize.y) / 2 - 2);
  Button& button = AddButton(body, std::move(name), "ui/tab_off", at, kTabSize);
  button.click.Subscribe(&shop, open);
  AddIcon(button.node(), "Icon", icon, {-80, -5}, 44);
  return {button.node().Get<Image>(),
          &AddLabel(button.node(), "Caption", "", {22, -4}, {150, 44}, {.size = 26})};
}

void BuildTabs(Node& body, ShopController& shop) {
  const Tab stats = AddTab(body, "StatsTab", 0, "icons/upgrade", shop, &ShopController::OnOpenStats);
  const Tab guns = AddTab(body, "GunTab", 1, "icons/gun", shop, &ShopController::OnOpenGunShop);
  const Tab costumes =
      AddTab(body, "CostumeTab", 2, "icons/costume", shop, &ShopController::OnOpenCostumeShop);
  shop._statsShoptabSprite = stats.image;
  shop._gunShoptabSprite = guns.image;
  shop._costumeShoptabSprite = costumes.image;
  shop._upgradeStatsText = stats.caption;
  shop._upgradeWeaponText = guns.caption;
  shop._upgradeCostumeText = costumes.caption;
  AddImage(body, "Well", "ui/panel_inset", kShopPageCentre, kShopPageSize);
}

void BuildPurse(Node& body) {
  Node& node = body.AddChild("Purse", {0, 314});
  Purse& purse = node.Add<Purse>();
  purse.gold = &AddCurrencyPill(node, "Gold", "icons/gold", {318, 0}, 180);
  purse.gems = &AddCurrencyPill(node, "Gems", "icons/gem", {484, 0}, 140);
}

}  // namespace

ShopController& BuildShop(Node& root) {
  Node& canvas = AddCanvas(root, "ShopCanvas", Canvas::Kind::Screen, Layer::Panels);
  canvas.depth = kShopDepth;
  const Window window = AddWindow(canvas, "Shop",
                                  {.size = kFrameSize,
                                   .at = kFrameCentre,
                                   .titleKey = "TEXT_SHOP_TITLE",
                                   .closeName = "CloseShop",
                                   .ribbonWidth = 420});
  ShopController& shop = window.root.Add<ShopController>();
  window.close->click.Subscribe(&shop, &ShopController::CloseShop);

  // The details popups place themselves by the screen, so everything is measured from its middle.
  Node& body = window.body.AddChild("Contents", -kFrameCentre);
  BuildLoadout(body, shop);
  BuildTabs(body, shop);
  BuildPurse(body);
  BuildStatsPage(body, shop, BuildSkillInfo(window.root));
  BuildWarePages(body, shop, BuildItemInfo(window.root));
  BuildConfirmation(window.root, shop);
  BuildUnlockedPopup(window.root, shop);
  return shop;
}

}  // namespace vorne
