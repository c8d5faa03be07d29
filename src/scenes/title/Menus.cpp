/*
 * Builds the title's front menu and wires it to the title manager: heading, purse, start button,
 * three shop buttons and two folding drawers. The builders put their nodes under one shared node,
 * subscribe clicks to the manager's methods and store in its fields the labels, badges and
 * animators. Shop buttons and drawer entries go through helpers that work out their places, so
 * adding one is mostly a single call.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/GameOptions.h"
#include "progression/achievement/AchievemantController.h"
#include "progression/title/TitleManager.h"
#include "scenes/Widgets.h"
#include "scenes/title/TitleScene.h"

namespace vorne {
namespace {

using Handler = void (TitleManager::*)();

/// Between the gunner and the castle.
constexpr float kMiddle = 670;
// The purse and the developer's buttons both take their places from these two, so that they move
// together.
constexpr Vec2 kGoldAt = OnScreen(256, 40);
constexpr Vec2 kGemsAt = OnScreen(256, 94);

constexpr float kFoldWidth = 160;
constexpr float kEntryPitch = 130;
constexpr Vec2 kRoundBadgeAt{30, 28};

void BuildHeading(Node& menus, TitleManager& title) {
  AddImage(menus, "Logo", "logo/logo", OnScreen(kMiddle, 125));
  Node& plate = AddImage(menus, "BestPlate", "ui/toast", OnScreen(kMiddle, 256), {290, 58}).node();
  AddIcon(plate, "Skull", "icons/skull", {-92, 0}, 36);
  title._bestScore =
      &AddLabel(plate, "BestScore", "", {20, 1}, {176, 38}, {.size = 26, .color = Palette::kBrass});
}

void BuildPurse(Node& menus, TitleManager& title) {
  title._coinText = &AddCurrencyPill(menus, "Gold", "icons/gold", kGoldAt, 190);
  title._aCoinText = &AddCurrencyPill(menus, "Gems", "icons/gem", kGemsAt, 190);
}

/// Unseen buttons over the purse.
void BuildDeveloperAids(Node& menus, TitleManager& title) {
  constexpr Vec2 kSize{190, 52};
  Node& fill = menus.AddChild("FillPurse", kGoldAt, kSize);
  fill.Add<PointerTarget>().click.Subscribe(&title, &TitleManager::TorVikGetCoin);
  title._showTorVikCheats = &fill.Add<ParticleSystem>("lamp_burst");
  Node& wipe = menus.AddChild("WipeLevels", kGemsAt, kSize);
  wipe.Add<PointerTarget>().click.Subscribe(&title, &TitleManager::OnTorvik);
}

void BuildStartButton(Node& menus, TitleManager& title) {
  Node& holder = menus.AddChild("StartHolder", OnScreen(kMiddle, 548));
  AddGlow(holder, "Light", {0, 0}, {560, 260}, Palette::kBrass.WithAlpha(0.4f));
  AddImage(holder, "Crest", "ui/crest", {0, 62});
  const TextButton start =
      AddTextButton(holder, "StartButton", "TEXT_START", {0, 0}, {300, 92}, ButtonLook::Primary);
  start.label.style.size = 42;
  start.button.click.Subscribe(&title, &TitleManager::OnStartButton);
  holder.Add<Animator>("title_beckon");
}

/// The two marks of a shop's badge: a dot on its button and a light behind it.
using Badge = std::pair<Node*, Node*>;

// Places count from the middle one. With a pitch of 236 + 14 = 250 around kMiddle, places -1, 0
// and 1 stand at x 420, 670 and 920. The dot is a child of the button and moves with it, but the
// light is a sibling and doesn't.
Badge AddShopButton(Node& menus, TitleManager& title, const std::string& name, std::string_view key,
                    std::string_view icon, int place, Handler open) {
  constexpr Vec2 kSize{236, 76};
  const Vec2 at = OnScreen(kMiddle + place * (kSize.x + 14), 664);
  Node& light = AddGlow(menus, name + "Light", at, kSize * 1.9f, Palette::kBrass.WithAlpha(0.3f)).node();
  // The light is about 448 wide and the pitch only 250, so it reaches across the neighbouring
  // buttons. The depth keeps it behind them, even those that were made before it.
  light.depth = 0.5f;
  light.SetActive(false);
  const TextButton button = AddTextButton(menus, name, key, at, kSize);
  AddButtonIcon(button, icon);
  button.button.click.Subscribe(&title, open);
  // Half the size is the button's upper right corner, and the dot sits 14 to the left of it and 8
  // below, at {104, 30}.
  return {&AddBadge(button.button.node(), "Badge", kSize / 2.0f - Vec2(14, 8)), &light};
}

void BuildShopButtons(Node& menus, TitleManager& title) {
  // The pair holds the dot first and the light second. Both are plain node pointers, so swapping
  // the fields inside a tie would still compile.
  std::tie(title._SHOWNotiStats, title._showNotiOnStats) = AddShopButton(
      menus, title, "UpgradesButton", "TEXT_UPGRADE", "icons/upgrade", -1, &TitleManager::OnShopOpen);
  std::tie(title._showNotiWeapon, title._showNotiOnWeapon) =
      AddShopButton(menus, title, "GunsButton", "TEXT_WEAPON", "icons/gun", 0, &TitleManager::OnGunShopOpen);
  std::tie(title._showNotiCostume, title._showNotiOnCostume) = AddShopButton(
      menus, title, "CostumesButton", "TEXT_COSTUME", "icons/costume", 1, &TitleManager::OnCostumeShopOpen);
}

// The caption stands under the button and is 160 - 34 = 126 wide, which keeps it inside the
// drawer's width.
Button& AddCaptionedButton(Node& parent, std::string name, const std::string& key, std::string_view icon,
                           Vec2 at) {
  Button& button = AddRoundButton(parent, std::move(name), icon, at, 86);
  AddText(button.node(), key, {0, -56}, {kFoldWidth - 34, 28}, {.size = 19});
  return button;
}

/// A round button with a drawer that drops out from under it.
struct Fold {
  // Puts the entry below the drawer's present end and then lengthens the drawer by one pitch. From
  // a height of 24 the first entry stands at -58 and the drawer grows to 154, so the second stands
  // at -188. The place must be worked out before the growth. The method can be const because the
  // fold only refers to the drawer.
  Button& AddEntry(std::string name, const std::string& key, std::string_view icon) const {
    const Vec2 at{0, -drawer.size.y - 34};
    drawer.size.y += kEntryPitch;
    return AddCaptionedButton(drawer, std::move(name), key, icon, at);
  }

  Node& drawer;
  Button& toggle;
  Animator& animator;
};

Fold AddFold(Node& menus, const std::string& name, const std::string& key, std::string_view icon, float x) {
  Node& fold = menus.AddChild(name + "Fold", OnScreen(x, 56));
  Node& drawer = AddImage(fold, "Drawer", "ui/tooltip", {0, -78}, {kFoldWidth, 24}).node();
  // The drawer hangs by the middle of its top edge, so it grows downwards only. With a centred
  // pivot each new entry would push the top up over the button.
  drawer.pivot = {0.5f, 1};
  return {drawer, AddCaptionedButton(fold, name + "Button", key, icon, {0, 0}),
          fold.Add<Animator>("title_fold")};
}

void BuildRecordsFold(Node& menus, TitleManager& title) {
  const Fold fold = AddFold(menus, "Records", "TEXT_RECORDS", "icons/star", 88);
  fold.toggle.click.Subscribe(&title, &TitleManager::OnSocialFold);
  title._socialFold = &fold.animator;

  Button& goals = fold.AddEntry("AchievementsButton", "TEXT_ACHIEVE_TITLE", "icons/trophy");
  goals.click.Subscribe(&title, &TitleManager::OnAchieveOpen);
  // Goals and daily goals have two marks each, one on the toggle and one on their own entry. The
  // two on the toggle lie at the same spot and look like one when both are shown.
  title._showNoti = &AddBadge(fold.toggle.node(), "Badge", kRoundBadgeAt);
  title._showNotiOnAchieve = &AddBadge(goals.node(), "Badge", kRoundBadgeAt);

  Button& daily = fold.AddEntry("DailyButton", "TEXT_ACHIEVE_DAILY_TITLE", "icons/calendar");
  // The popup is opened first and then switched to the daily goals. The controller is looked up at
  // the click, through the title, and not when the button is built.
  daily.click.Subscribe(&title, [&title] {
    title.OnAchieveOpen();
    title._achievemantController->_type(E::ACHIEVETYPE::DAILY);
  });
  title._showNotiDAchive = &AddBadge(fold.toggle.node(), "Badge", kRoundBadgeAt);
  title._showNotiOnDAchieve = &AddBadge(daily.node(), "Badge", kRoundBadgeAt);

  fold.AddEntry("MapButton", "TEXT_MAP", "icons/map").click.Subscribe(&title, &TitleManager::OnMinimapOpen);
}

void BuildMenuFold(Node& menus, TitleManager& title) {
  const Fold fold = AddFold(menus, "Menu", "TEXT_MENU", "icons/menu", 1192);
  fold.toggle.click.Subscribe(&title, &TitleManager::OnEveryplayFold);
  title._everyplayFold = &fold.animator;
  fold.AddEntry("OptionsButton", "TEXT_OPTION_TITLE", "icons/options")
      .click.Subscribe(&title, &TitleManager::OnOptionOpen);
  fold.AddEntry("CreditsButton", "TEXT_CREDITS", "icons/credits")
      .click.Subscribe(&title, &TitleManager::EventCreditOn);
}

}  // namespace

void BuildMenus(Node& canvas, TitleManager& title) {
  // The credits fade the outer node and the start animation the inner.
  title._uiCanvasGroup = &canvas.AddChild("Interface").Add<CanvasGroup>();
  Node& menus = title._uiCanvasGroup->node().AddChild("Menus");
  menus.depth = -1;
  BuildHeading(menus, title);
  BuildPurse(menus, title);
  BuildStartButton(menus, title);
  BuildShopButtons(menus, title);
  BuildRecordsFold(menus, title);
  BuildMenuFold(menus, title);
  // Without the developer option the aids don't exist at all, and _showTorVikCheats is left as the
  // title had it.
  if (GameOptions::Current().developer) BuildDeveloperAids(menus, title);
}

}  // namespace vorne
