/*
 * Builds the buttons of the battle HUD and the pause panel, and wires them to the player, the game
 * manager and the UI. Guard and attack act on press and again on release, the skill on press
 * alone. The nodes, effects and counters are kept in UIManager and GameManager, which show, hide
 * and disable them later. The handlers hold references into the scene, so the scene must outlive
 * the buttons.
 */
#include "battle/flow/GameManager.h"
#include "battle/flow/GamePauseManager.h"
#include "battle/units/UnitPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "foundation/data/DataManager.h"
#include "interface/hud/SkillGaugeController.h"
#include "interface/hud/SkillOnEffectEvent.h"
#include "interface/hud/UIManager.h"
#include "scenes/Widgets.h"
#include "scenes/battle/FadeWhenRunEnds.h"
#include "scenes/hud/HudParts.h"

namespace vorne {
namespace {

constexpr Vec2 kGuardAt = OnScreen(122, 610);
constexpr Vec2 kAttackAt = OnScreen(1158, 610);
constexpr Vec2 kSkillAt = OnScreen(984, 634);
/// Beside the button: over it they would stand on the last enemy's feet.
constexpr Vec2 kBulletsAt = kSkillAt + Vec2(-130, -30);
// Thumbs are not exact, so the buttons take more than they show.
constexpr Vec2 kThumbButtonReach{200, 200};
constexpr Vec2 kSkillButtonReach{144, 150};
constexpr float kBulletPitch = 28;
constexpr Color kEmber = Color::Hex(0xffa040);

/// A node with a canvas of its own, so that the tutorial can raise it.
Node& AddControl(Node& hud, std::string name, Vec2 at, Vec2 size) {
  Node& control = hud.AddChild(std::move(name), at, size);
  control.Add<Canvas>(Canvas::Kind::Nested, Layer::UI);
  // Fades each control by itself, as every control stands on its own canvas.
  control.Add<FadeWhenRunEnds>();
  return control;
}

// Besides building the button, enters it in the game's list of buttons that are enabled and
// disabled together.
Button& AddControlButton(BattleScene& scene, Node& hud, std::string name, Vec2 at, Vec2 reach) {
  Button& button = AddControl(hud, std::move(name), at, reach).Add<Button>();
  scene.game._uiBtnEnable.push_back(&button);
  return button;
}

void AddKeyCap(Node& button, const char* letter, Vec2 at) {
  if (!Platform::Get().Host().HasKeyboard()) return;
  Node& cap = AddImage(button, "Key", "overlays/key_cap", at).node();
  AddLabel(cap, "Letter", letter, {0, 2}, {0, 0}, {.size = 17, .outline = 0});
}

/// A held button is let go when the last finger on it lifts.
void OnLetGo(Button& button, std::function<void()> action) {
  // The handler belongs to the button whose event it hears, so the reference lives as long as it
  // is needed. The action is copied, since the caller's ends with the call.
  button.up.Subscribe(&button, [&button, action](const PointerEvent&) {
    // With two fingers on the button, the first to lift leaves it pressed and nothing happens; the
    // second runs the action.
    if (!button.IsPressed()) action();
  });
}

// Starts switched off, and returns the node so that the caller can keep it and show it on a press.
Node& AddPressCircle(Node& button, std::string name) {
  Image& circle = AddImage(button, std::move(name), "hud/press_ring");
  circle.color = kEmber;
  circle.blend = Blend::Additive;
  circle.node().SetActive(false);
  circle.node().Add<Animator>("press_circle");
  return circle.node();
}

void BuildGuardButton(BattleScene& scene, Node& hud) {
  Button& button = AddControlButton(scene, hud, "GuardButton", kGuardAt, kThumbButtonReach);
  AddImage(button.node(), "Face", "hud/button_guard");
  AddKeyCap(button.node(), "D", {58, -58});
  // Captures the player itself and not `scene`, so the handler does not depend on this function's
  // parameter.
  button.down.Subscribe(&button, [&player = scene.player](const PointerEvent&) { player.OnUnitGuard(); });
  OnLetGo(button, [&player = scene.player] { player.OnUnitGuardRelease(); });
  scene.ui._tutorialSheildBtn = &button.node();
}

void BuildAttackButton(BattleScene& scene, Node& hud) {
  UIManager& ui = scene.ui;
  UnitPlayer& player = scene.player;
  Button& button = AddControlButton(scene, hud, "AttackButton", kAttackAt, kThumbButtonReach);
  AddImage(button.node(), "Face", "hud/button_attack");

  Node& effects = button.node().AddChild("PressEffects");
  ui._attackBtnEffect = &effects.Add<ParticleSystem>("press_ripple");
  ui._attackBtnEffect1 = &effects.Add<ParticleSystem>("press_sparks");
  // The tutorial has a ripple and a circle of its own, so that it can play them without disturbing
  // those of a real press.
  ui._attackEffectTutorial = &effects.Add<ParticleSystem>("press_ripple");
  ui._attackBtnCircle = &AddPressCircle(effects, "PressCircle");
  ui._attackBtnCircleTutorial = &AddPressCircle(effects, "TutorialPressCircle");
  // One parent holds all the press effects, so the game can treat them as a single object.
  scene.game._uiEffectObject.push_back(&effects);
  AddKeyCap(button.node(), "Z", {58, -58});

  button.down.Subscribe(&button, [&ui, &player](const PointerEvent&) {
    player.OnUnitAttackB();
    ui.OnAttackBtnOn();
  });
  OnLetGo(button, [&ui, &player] {
    player.OnUnitAttackBtnUp();
    ui.OnAttackBtnOff();
  });
  ui._tutorialAttackBtn = &button.node();
}

// Turns a bare node into one segment of the skill gauge. It is handed to the gauge as a function,
// so it must rely on nothing but the node it gets.
void BuildSegment(Node& segment) {
  segment.name = "Segment";
  // The pictures are drawn at the top of the ring.
  Node& pictures = segment.AddChild("Pictures");
  // The turn is made on a child, which leaves the segment's own rotation free for its place on the
  // ring.
  pictures.rotation = -90;
  AddImage(pictures, "Unlit", "hud/segment_off");
  Image& lit = AddImage(pictures, "Lit", "hud/segment_on");
  lit.node().SetActive(false);
  segment.Add<SkillGauge>()._onImg = &lit;
}

void BuildSkillButton(BattleScene& scene, Node& hud) {
  constexpr Vec2 kHub = SkillGaugeController::kHub;
  UIManager& ui = scene.ui;
  Button& button = AddControlButton(scene, hud, "SkillButton", kSkillAt, kSkillButtonReach);
  // The ring's origin is moved by -kHub and its pictures by kHub, so the two cancel out: with a
  // hub of (10, 20) the pictures still sit at the button's centre. A picture added without kHub
  // would be off by that much.
  Node& ring = button.node().AddChild("SkillGauge", -kHub);
  AddImage(ring, "Track", "overlays/skill_track", kHub);
  ui._skillDisableBtnImg = &AddImage(ring, "Empty", "hud/button_skill_off", kHub);
  ui._skillableBtnImg = &AddImage(ring, "Loaded", "hud/button_skill_on", kHub);
  Node& loaded = ui._skillableBtnImg->node();
  // The button starts in its empty look. The glow and its animator belong to the loaded picture,
  // so they appear and vanish with it.
  loaded.SetActive(false);
  AddGlow(loaded, "Light", {0, 0}, {190, 190}, kEmber.WithAlpha(0.4f));
  loaded.Add<Animator>("icon_light");

  SkillGaugeController& gauge = ring.Add<SkillGaugeController>();
  // Hands over the function without calling it: no segment exists when this builder ends.
  gauge._segment = BuildSegment;
  gauge._skillBulletCharge = &AddImage(ring, "Charge", "hud/skill_charge", kHub);
  gauge._skillBulletCharge->node().SetActive(false);
  AddKeyCap(button.node(), "A", {64, -58});

  button.down.Subscribe(&button, [&player = scene.player](const PointerEvent&) { player.OnUnitAttackA(); });
  ui._skillGaugeController = &gauge;
  ui._tutorialSkillBtn = &button.node();
}

// Appends one icon and one loading effect, so entry i in both lists is slot i. That holds only
// while the slots are built in order, from 0 up.
void BuildBulletSlot(UIManager& ui, Node& row, int index, Vec2 at) {
  Node& slot = AddImage(row, "Slot", "hud/bullet_slot", at).node();
  Node& icon = AddImage(slot, "Bullet", "hud/bullet").node();
  icon.SetActive(false);
  ui._bulletCount.push_back(&icon);

  // Named after its slot's index, so the first effect is "0".
  Node& effect = slot.AddChild(std::to_string(index));
  effect.SetActive(false);
  AddGlow(effect, "Flash", {0, 0}, {110, 130}, kEmber);
  AddImage(effect, "Cartridge", "hud/bullet");
  effect.Add<Animator>("bullet_load");
  // Gives the effect's animation a way back to UIManager.
  effect.Add<SkillOnEffectEvent>()._UIMgr = &ui;
  ui._bulletEffectCount.push_back(&effect);
}

void BuildSkillBullets(BattleScene& scene, Node& hud) {
  // Read once, at build time: a magazine that grows later gets no new slots here.
  const int magazine = Data()._playerData._maxSkillShotBullet;
  // A pitch for each bullet and 10 to spare at either end: six bullets make 28 * 6 + 20 = 188.
  const Vec2 size{kBulletPitch * magazine + 20, 56};
  Node& row = AddControl(hud, "SkillBullets", kBulletsAt, size);
  AddImage(row, "Rack", "overlays/bullet_rack", {0, -15}, {size.x, 26});
  // Centres the row on its node. Four bullets stand at -42, -14, 14 and 42. The division is by
  // 2.0f because an even magazine needs the half: 3 / 2 in whole numbers would push the row 14 to
  // the right.
  for (int i = 0; i < magazine; ++i)
    BuildBulletSlot(scene.ui, row, i, {kBulletPitch * (i - (magazine - 1) / 2.0f), 0});

  // Has the rack's place and size, so it darkens the whole row when there is nothing to fire.
  Image& shade = AddImage(row, "NoBullets", "overlays/bullet_rack", {0, -15}, {size.x, 26});
  shade.color = kBlack.WithAlpha(0.45f);
  scene.ui._skillDisableBulletImg = &shade;
  scene.ui._tutorialSkillBulletBtn = &row;
}

// Built without AddControl, so it has no canvas of its own and does not fade with the other
// controls. It must therefore enter itself in the game's button list.
void BuildPauseButton(BattleScene& scene, Node& hud) {
  Button& button = AddButton(hud, "PauseButton", "hud/button_pause", OnScreen(1228, 50));
  button.click.Subscribe(&scene.game, &GameManager::OnGamePause);
  scene.game._uiBtnEnable.push_back(&button);
}

Button& AddPauseChoice(const Window& window, const char* name, const char* key, const char* icon, float y,
                       ButtonLook look = ButtonLook::Plain) {
  const TextButton choice = AddTextButton(window.body, name, key, {0, y}, {330, 76}, look);
  AddButtonIcon(choice, icon);
  return choice.button;
}

}  // namespace

// Fills the game's button list in the order guard, attack, skill, pause; the bullet row adds none.
void BuildControls(BattleScene& scene, Node& hud) {
  BuildGuardButton(scene, hud);
  BuildAttackButton(scene, hud);
  BuildSkillBullets(scene, hud);
  BuildSkillButton(scene, hud);
  BuildPauseButton(scene, hud);
}

// The panel has a canvas of its own, outside the HUD, so hiding the HUD does not hide it.
void BuildPausePanel(BattleScene& scene) {
  Node& canvas = AddCanvas(scene.root, "Pause", Canvas::Kind::Screen, Layer::Panels);
  const Window window = AddWindow(canvas, "PausePanel",
                                  {.size = {460, 390},
                                   .at = {0, -20},
                                   .titleKey = "TEXT_PAUSED",
                                   .closeName = "",
                                   .ribbonWidth = 400,
                                   .crest = true});
  GamePauseManager& pause = window.root.Add<GamePauseManager>();
  // The three choices are 92 apart and 76 high, which leaves 16 between them.
  AddPauseChoice(window, "ResumeButton", "TEXT_RESUME", "icons/play", 80, ButtonLook::Primary)
      .click.Subscribe(&pause, &GamePauseManager::OnGameResume);
  // Restart goes straight to the game manager, while the other two choices go through the pause
  // manager.
  AddPauseChoice(window, "RestartButton", "TEXT_RESTART", "icons/restart", -12)
      .click.Subscribe(&scene.game, &GameManager::Restart);
  AddPauseChoice(window, "TitleButton", "TEXT_TO_TITLE", "icons/home", -104)
      .click.Subscribe(&pause, &GamePauseManager::OnGameGoTitle);
  scene.ui._pauseMgr = &pause;
}

}  // namespace vorne
