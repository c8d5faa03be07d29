/*
 * Builds the battle's live readouts: the dark gauge with its warning, the run's gold, the kill
 * counter and the floating damage, miss and block labels. Each Build function creates nodes and
 * stores pointers to them in the component that drives them, such as DarkGauge, ScoreManager or
 * DisplayDamageManager, or in the scene's UI and game. The floating labels are made once, as a
 * fixed stock. After that, ClearOfFaces shifts the damage and miss labels every frame, and hides
 * the whole canvas in close-ups.
 */
#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "foundation/text/LocalText.h"
#include "interface/hud/DisplayDamageManager.h"
#include "interface/hud/ImgNearbyText.h"
#include "interface/hud/ScoreManager.h"
#include "interface/hud/UIManager.h"
#include "scenes/Widgets.h"
#include "scenes/hud/HudParts.h"

namespace vorne {
namespace {

constexpr Vec2 kGaugeAt = OnScreen(640, 48);
constexpr Vec2 kEyeAt{280, 0};
constexpr int kKillDigits = 4;

/// Numbers that follow one another leave in different directions, in degrees from their clip's own.
constexpr float kLanes[] = {0, 33, -33};
// A multiple of the three angles, so each gets the same share: twelve labels, four for each
// direction.
constexpr int kDamageLabels = 4 * std::size(kLanes);
constexpr int kWordLabels = 6;
constexpr TextLook kNumberLook{.size = 32, .outline = 3.5f};
constexpr TextLook kMissLook{.size = 26, .color = Color::Hex(0xd8dcec), .outline = 3};
constexpr TextLook kBlockLook{.size = 24, .color = Palette::kDefence, .outline = 3};

/// Keeps the floating labels off a boss's face, where they would otherwise start, and out of the close-ups.
class ClearOfFaces : public Component {
 public:
  explicit ClearOfFaces(const GameManager& game) : _game(game) {}

  /// Each hangs from the node that is put where a hit was.
  std::vector<Node*> lanes;

 private:
  // Opacity is set on the canvas node, so a close-up hides the block labels too, though they are
  // not among the lanes. A lane's position is rewritten each frame, so a value set by other code
  // does not last.
  void OnLateUpdate() override {
    node().opacity = _game._camera->orthographicSize < Camera::kWideSize ? 0 : 1;
    for (Node* lane : lanes) lane->position = OffsetAt(lane->parent()->WorldPosition().x);
  }

  // No shift without a boss, or for hits left of -1. From -1 up to 2 the label goes a fixed way
  // down and left. From 2 on, the head's distance from the hit is added, which cancels the hit's
  // own x: with the head at 4, hits at 3 and 3.5 add 1 and 0.5 units, and both labels end 175
  // pixels right of the head.
  Vec2 OffsetAt(float hitX) const {
    constexpr float kHellFireSide = -1;
    constexpr float kBossSide = 2;
    constexpr Vec2 kUnderHisBalloon{-30, -115};
    constexpr Vec2 kBehindHisHead{175, -85};
    if (!_game._enemyManager->_bossAppear || hitX < kHellFireSide) return {0, 0};
    if (hitX < kBossSide) return kUnderHisBalloon;
    return kBehindHisHead + Vec2((_game.GetBossHead().x - hitX) * kPixelsPerUnit, 0);
  }

  const GameManager& _game;
};

Node& AddGaugeWarning(Node& hud) {
  Node& warning = hud.AddChild("GaugeWarning");
  warning.SetActive(false);
  Image& gloom = AddImage(warning, "Gloom", "hud/vignette", {0, 0}, kDesignSize);
  gloom.color = Color::Hex(0x5a0a70);
  // Behind the hit flash.
  gloom.node().layer = Layer::Labels;
  AddImage(warning, "Glare", "hud/gauge_warning", kGaugeAt);
  warning.Add<Animator>("gauge_warning");
  return warning;
}

Node& AddKillCaption(Node& counter, Vec2 rightEnd) {
  Node& caption = counter.AddChild("KillCaption", rightEnd);
  Label& word = AddLabel(caption, "Word", "", {0, 0}, {0, 0},
                         {.size = 18, .color = Palette::kBrass, .align = Align::Right});
  // The right edge stays put, and the word, whose length depends on the language, grows to the
  // left.
  word.node().pivot.x = 1;
  word.fit = Label::Fit::Both;
  word.text(LocalText("TEXT_KILLS"));
  Node& skull = AddIcon(caption, "Skull", "icons/skull", {0, 0}, 24).node();
  skull.pivot.x = 0.15f;
  skull.Add<ImgNearbyText>().text = &word;
  return caption;
}

/// `angle` turns the way that its clips throw it, while the text stays upright.
Node* AddFloatingLabel(Node& canvas, const char* name, KeyedText text, TextLook look, float angle = 0) {
  // Three nested nodes share the work: the origin is placed at a hit, the lane carries the shift
  // and the angle, and the label plays the clip. With a lane at 33 the label is turned by -33, so
  // its path slants while the text comes out at 0. BuildDamageLabels looks the lane up by its
  // name.
  Node& origin = canvas.AddChild(name);
  Node& lane = origin.AddChild("Lane");
  lane.rotation = angle;
  Node& label = AddLabel(lane, "Text", std::move(text), {0, 0}, {0, 0}, look).node();
  label.rotation = -angle;
  label.opacity = 0;
  Node& burst = AddImage(label, "Burst", "overlays/critical_burst").node();
  burst.depth = 0.1f;
  burst.opacity = 0;
  label.Add<Animator>("floating_label");
  return &origin;
}

}  // namespace

void BuildDarkGauge(BattleScene& scene, Node& hud) {
  DarkGauge& gauge = scene.gauge;
  scene.ui._gaugeWarning = &AddGaugeWarning(hud);

  Node& frame = AddImage(hud, "DarkGaugeFrame", "hud/gauge_frame", kGaugeAt).node();
  gauge._darkGauge = &AddImage(frame, "Fill", "hud/gauge_fill");
  gauge._darkGauge->fill = Image::Fill::FromRight;
  gauge._darkGauge->fillAmount(0);

  // Half the fill's width to the right, at the end from which the gauge fills.
  gauge._uiAuraObject = &frame.AddChild("Aura", {gauge._darkGauge->node().size.x / 2, 0});
  gauge._uiAura = &gauge._uiAuraObject->Add<ParticleSystem>("gauge_aura", ParticleSystem::Start::WhenShown);

  AddImage(frame, "Eye", "hud/gauge_eye", kEyeAt);
  gauge._uiEyeBeam = &frame.AddChild("EyeBeam", kEyeAt);
  Image& flare = AddImage(*gauge._uiEyeBeam, "Light", "hud/gauge_eye_beam");
  flare.blend = Blend::Additive;
  flare.color.a = 0.45f;
  // At 0.4 the clip takes two and a half times its normal length.
  gauge._uiEyeBeam->Add<Animator>("icon_light").speed = 0.4f;
}

void BuildGoldCounter(BattleScene& scene, Node& hud) {
  Label& amount = AddCurrencyPill(hud, "RunGold", "icons/gold", OnScreen(116, 48), 176);
  // The pill is reached through its label, so AddCurrencyPill has to keep the label directly under
  // it, with an Icon inside.
  Node& pill = *amount.node().parent();
  scene.ui._displayCoin = &amount;
  scene.ui._coinAnim = &pill.Add<Animator>("gold_counter");
  scene.game._coinGoal = &pill.Require("Icon");
}

void BuildKillCounter(BattleScene& scene, Node& hud) {
  Node& counter = hud.AddChild("KillCounter", OnScreen(1152, 44));
  ScoreManager& score = counter.Add<ScoreManager>();
  Node& effects = counter.AddChild("KillEffects", {-10, 0});
  score._scoreEffect = &effects.Add<ParticleSystem>("kill_glow");
  score._scoreEffect1 = &effects.Add<ParticleSystem>("kill_sparks");
  scene.game._uiEffectObject.push_back(&effects);

  Node& number = counter.AddChild("Number");
  Node& digits = number.AddChild("Digits", {-ScoreManager::kUnitsX, 0});
  for (int i = 0; i < kKillDigits; ++i)
    score._displayImgs.push_back(&AddImage(digits, "Digit", "hud/digit_0"));
  // Pushed in order, so the sprite at index 7 shows a 7.
  for (int digit = 0; digit < 10; ++digit)
    score._numberImgs.push_back(Assets::GetSprite("hud/digit_" + std::to_string(digit)));
  score._scoreAnimator = &number.Add<Animator>("score_up");

  Node& caption = AddKillCaption(counter, {20, -46});
  score._killAnimator = &caption.Add<Animator>("score_up");

  score._scoreObject = {&number, &caption};
  for (Node* part : score._scoreObject) part->SetActive(false);
  scene.ui._scoreObject = &counter;
}

void BuildDamageLabels(BattleScene& scene) {
  Node& canvas = AddCanvas(scene.root, "DamageLabels", Canvas::Kind::World, Layer::Labels);
  DisplayDamageManager& labels = canvas.Add<DisplayDamageManager>();
  for (int i = 0; i < kDamageLabels; ++i) {
    const float lane = kLanes[i % std::size(kLanes)];
    labels._displayDmg.push_back(AddFloatingLabel(canvas, "Damage", "", kNumberLook, lane));
  }
  for (int i = 0; i < kWordLabels; ++i) {
    labels._displayMiss.push_back(AddFloatingLabel(canvas, "Miss", LocalText("TEXT_MISS"), kMissLook));
    labels._displayBlock.push_back(AddFloatingLabel(canvas, "Block", LocalText("TEXT_BLOCK"), kBlockLook));
  }
  ClearOfFaces& clearance = canvas.Add<ClearOfFaces>(scene.game);
  for (Node* number : labels._displayDmg) clearance.lanes.push_back(&number->Require("Lane"));
  for (Node* miss : labels._displayMiss) clearance.lanes.push_back(&miss->Require("Lane"));
  scene.ui._displayDmgMgr = &labels;
}

}  // namespace vorne
