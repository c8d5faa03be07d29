/*
 * Builds the result window, its row of buttons and the screens that go with it. BuildResult makes
 * the result screen first, then the others, and leaves a pointer to each in the scene's UIManager.
 * The helpers fill two receivers: GameResultManager gets the widgets for totals, stamps and
 * tutorial notices, and UIManager gets the badges and the presses that open the shops and
 * achievements. The battle controls must exist beforehand, since they are looked up by name.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Assets.h"
#include "foundation/GameOptions.h"
#include "interface/hud/UIManager.h"
#include "interface/result/GameResultManager.h"
#include "interface/result/ResultClipEvents.h"
#include "interface/result/ScoreResultManager.h"
#include "scenes/Widgets.h"
#include "scenes/achievements/AchievementsPanel.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/result/ResultRoad.h"
#include "scenes/shop/ShopPanel.h"
#include "scenes/skipmap/SkipMap.h"

namespace vorne {
namespace {

/// Behind the panels that open from it.
constexpr float kResultDepth = 10;
constexpr float kTotalsY = 140;
constexpr Vec2 kTotalSize{400, 124};
constexpr int kKillDigits = 4;
constexpr float kButtonsY = -272;
constexpr Vec2 kBadgeAt{34, 30};

void AddKills(Node& body, GameResultManager& result) {
  Node& well = AddImage(body, "Kills", "ui/panel_inset", {-338, kTotalsY}, kTotalSize).node();
  AddText(well, "TEXT_KILLS", {118, -18}, {140, 44},
          {.size = 30, .color = Palette::kBrass, .align = Align::Left});

  // Under this scale, local kUnitsX lies 1.3 * kUnitsX from the node. Taking that from 6 puts it
  // at x = 6 in the well, whatever kUnitsX is.
  constexpr float kScale = 1.3f;
  Node& digits = well.AddChild("Digits", {6 - ScoreResultManager::kUnitsX * kScale, 0});
  digits.scale = Vec2(kScale);
  ScoreResultManager& count = *(result._scoreText = &digits.Add<ScoreResultManager>());
  for (int i = 0; i < 10; ++i)
    count._numberImgs.push_back(Assets::GetSprite("hud/digit_" + std::to_string(i)));
  // Four images cover counts up to 9999. They are added without positions, so spreading them out
  // is left to ScoreResultManager.
  for (int i = 0; i < kKillDigits; ++i)
    count._displayImgs.push_back(&AddImage(digits, "Digit", "hud/digit_0"));
}

// The well is in view from the start, but all its contents hang from Doubling, which starts
// inactive. The flash and both seals are transparent as well, so activating Doubling alone shows
// just the coin and the amount.
void AddGold(Node& body, GameResultManager& result) {
  Node& well = AddImage(body, "Takings", "ui/panel_inset", {338, kTotalsY}, kTotalSize).node();
  Node& doubling = well.AddChild("Doubling");
  doubling.SetActive(false);
  AddGlow(doubling, "Flash", {-30, 0}, {420, 220}, Palette::kProgress.WithAlpha(0.5f)).node().opacity = 0;
  AddIcon(doubling, "Coin", "icons/gold", {-142, 0}, 76);
  result._coinText = &AddLabel(doubling, "Amount", "0", {-2, 0}, {190, 76},
                               {.size = 56, .color = Palette::kBrass, .outline = 3});
  for (const auto& [name, factor] : {std::pair{"Twice", "×2"}, std::pair{"FourTimes", "×4"}}) {
    Node& seal = AddImage(doubling, name, "result/seal", {146, 0}).node();
    AddLabel(seal, "Factor", factor, {0, 1}, {64, 48}, {.size = 34});
    seal.opacity = 0;
  }
  result._coinState = &doubling.Add<Animator>("coin_double");
  doubling.Add<CoinDoubler>()._resultManager = &result;
}

// Returns the inactive holder, not the stamp, so activating it brings up glow, plate and words
// together. The words are the plate's child and shrink with it to 0.92.
Node& AddStamp(Node& parent, std::string name) {
  Node& holder = parent.AddChild(std::move(name), {0, kTotalsY - 4});
  holder.SetActive(false);
  AddGlow(holder, "Glow", {0, 0}, {420, 260}, Palette::kProgress.WithAlpha(0.45f));
  Node& stamp = AddImage(holder, "Stamp", "result/stamp").node();
  stamp.scale = Vec2(0.92f);
  AddText(stamp, "TEXT_NEW_BEST", {0, 0}, {200, 44}, {.size = 32});
  return holder;
}

/// The emblem between the two totals, which a new best is stamped over.
void AddCentrepiece(Node& body, GameResultManager& result) {
  AddImage(body, "Emblem", "result/emblem", {0, kTotalsY - 4});
  result._bestMarkImg = &AddStamp(body, "NewBest");
  // Made by the same helper as the still stamp, so the two share one place and layout. Only this
  // copy is animated.
  result._bestMarkAnim = &AddStamp(body, "NewBestFalling");
  result._bestMarkAnim->Add<Animator>("best_stamp");
  result._bestMarkAnim->Add<BestMarkEffectEvent>()._resultMgr = &result;
}

// Captions are 156 wide and the buttons in AddShopButtons stand 160 apart, which leaves 4 between
// neighbouring captions.
Button& AddMenuButton(Node& screen, std::string name, std::string_view icon, const std::string& key,
                      float x) {
  Button& button = AddRoundButton(screen, std::move(name), icon, {x, kButtonsY}, 92);
  AddText(button.node(), key, {0, -62}, {156, 30}, {.size = 21});
  return button;
}

/// A mark on the button, and a light around it.
void AddBadgePair(Button& button, Node*& mark, Node*& light, Vec2 at = kBadgeAt) {
  light = &AddGlow(button.node(), "Light", {0, 0}, Vec2(150), Palette::kProgress.WithAlpha(0.3f)).node();
  // First among the button's children, so that the light lies beneath the icon already there.
  light->SetSiblingIndex(0);
  light->SetActive(false);
  mark = &AddBadge(button.node(), "Badge", at);
}

Node* AddNotice(Button& button) {
  Node& notice = AddImage(button.node(), "Notice", "hud/pointer_arrow", {0, 78}, {48, 60}).node();
  notice.SetActive(false);
  notice.Add<Animator>("bob");
  return &notice;
}

void AddShopButtons(Node& screen, UIManager& ui, GameResultManager& result) {
  Button& stats = AddMenuButton(screen, "Upgrades", "icons/upgrade", "TEXT_UPGRADE", -310);
  stats.click.Subscribe(&ui, &UIManager::OnUpgradeStatsShopOpen);
  AddBadgePair(stats, ui._showNotiStats, ui._showNotiOnStats);
  // Each notice stands on the button that dismisses it, whatever its name suggests.
  result._tutorialWeaponNotice = AddNotice(stats);

  Button& guns = AddMenuButton(screen, "Guns", "icons/gun", "TEXT_WEAPON", -150);
  guns.click.Subscribe(&ui, &UIManager::OnUpgradeGunShopOpen);
  AddBadgePair(guns, ui._showNotiWeapon, ui._showNotiOnWeapon);
  result._tutorialShopNotice = AddNotice(guns);

  Button& costumes = AddMenuButton(screen, "Costumes", "icons/costume", "TEXT_COSTUME", 10);
  costumes.click.Subscribe(&ui, &UIManager::OnUpgradeCostumeShopOpen);
  AddBadgePair(costumes, ui._showNotiCostume, ui._showNotiOnCostume);

  Button& goals = AddMenuButton(screen, "Achievements", "icons/trophy", "TEXT_ACHIEVE_TITLE", 170);
  goals.click.Subscribe(&ui, &UIManager::OnAchievementOpen);
  AddBadgePair(goals, ui._showNoti, ui._showNotiOnAchieve);
  // The second pair on this button. Mirroring x puts its badge at {-34, 30}, across from the first
  // at {34, 30}.
  AddBadgePair(goals, ui._showNotiDAchive, ui._showNotiOnDAchieve, {-kBadgeAt.x, kBadgeAt.y});
  AddIcon(*ui._showNotiDAchive, "Daily", "icons/calendar", {0, 0}, 40);

  // Whatever follows this return exists only in developer mode, so a button meant for players has
  // to be added above it.
  if (!GameOptions::Current().developer) return;
  Button& older = AddRoundButton(screen, "OlderUpgrades", "icons/options", OnScreen(46, 40), 72);
  older.click.Subscribe(&ui, [&ui] { ui.OpenUpgrade(true); });
}

void AddWaysOut(Node& screen, GameResultManager& result) {
  AddMenuButton(screen, "ToTitle", "icons/home", "TEXT_TO_TITLE", -520)
      .click.Subscribe(&result, &GameResultManager::OnToTitle);
  // 435 + 290 / 2 = 580, half the window's width of 1160, so the right edges line up.
  const TextButton retry =
      AddTextButton(screen, "Retry", "TEXT_RESTART", {435, kButtonsY - 10}, {290, 100}, ButtonLook::Primary);
  retry.label.style.size = 34;
  AddButtonIcon(retry, "icons/restart");
  retry.button.click.Subscribe(&result, &GameResultManager::OnReStart);
}

GameResultManager& AddResultScreen(BattleScene& scene) {
  Node& canvas = AddCanvas(scene.root, "ResultCanvas", Canvas::Kind::Screen, Layer::Panels);
  canvas.depth = kResultDepth;
  // At 500 high around y = 40, the window ends at -210. The round buttons, 92 high at -272, reach
  // up to -226 and so clear it.
  const Window window = AddWindow(
      canvas, "Result", {.size = {1160, 500}, .at = {0, 40}, .titleKey = "TEXT_RESULT", .veil = false});
  Node& screen = window.root;
  // The window is already there, so the backdrop has to be moved to the start of the children to
  // lie behind it.
  AddBackdrop(screen).SetSiblingIndex(0);

  GameResultManager& result = screen.Add<GameResultManager>();
  // These names must match the nodes that the battle scene has already put under its root.
  for (const char* control : {"AttackButton", "GuardButton", "SkillButton", "SkillBullets", "PauseButton"})
    result._inGameButton.push_back(&scene.root.Require(control));

  AddKills(window.body, result);
  AddGold(window.body, result);
  AddResultRoad(window.body, result, {0, -74});
  AddCentrepiece(window.body, result);
  result._userCoinText = &AddCurrencyPill(screen, "Gold", "icons/gold", OnScreen(200, 38));
  result._userACoinText = &AddCurrencyPill(screen, "Gems", "icons/gem", OnScreen(1080, 38));
  AddShopButtons(screen, scene.ui, result);
  AddWaysOut(screen, result);
  return result;
}

}  // namespace

void BuildResult(BattleScene& scene) {
  UIManager& ui = scene.ui;
  ui._resultMgr = &AddResultScreen(scene);
  ui._skipController = &BuildSkipMap(scene.root);
  ui._upgrade = &BuildShop(scene.root);
  // _upgradeController receives the screen's root node, not its controller. The closure refers to
  // the scene's UIManager itself, so it outlasts this function's local reference.
  ui._upgradeController = &BuildOlderUpgradeScreen(scene.root, [&ui] { ui.OpenUpgrade(false); });
  ui._achievement = &BuildAchievementsPopup(scene.root);
}

}  // namespace vorne
