#include <algorithm>

#include "battle/flow/GameManager.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyAnimationEvent.h"
#include "enemies/enemy/EnemyHP.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Assets.h"
#include "scenes/Widgets.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/EnemyParts.h"

namespace vorne {
namespace {

constexpr int kPoolSize = 12;
/// The enemies' places are measured from here.
constexpr Vec2 kFieldOrigin{11.6f, kGroundY - 0.5f};
constexpr Rect kEnemyBox{{-0.4f, 0}, {0.4f, 2}};
/// Held fire keeps the red flash on for most of the time, and a wind-up must still be read through it.
constexpr float kFlashResistance = 0.55f;
constexpr Vec2 kBarSize{0.8f, 0.14f};
/// A meteor starts 2 units left of the cloud's node, so the cloud is drawn there too.
constexpr Vec2 kCloudNode{2.2f, 3.7f};
constexpr Vec2 kCloudDrawn{-2, 0};

/// By body, in the order of their rigs.
struct Look {
  float shadowWidth;
  /// Moves the box in which hits show, so that with their lift they stay on the body.
  float hitsLowered;
};

constexpr Look kLooks[CBaseEmemy::kModelCount] = {
    {1.9f, 0.3f}, {2.5f, 0.4f}, {1.8f, 0.4f}, {2.4f, 0.35f}, {1.7f, 0.45f}, {1.8f, 0.3f},
};

Node& AddShadow(Node& body, float width) {
  Image& shadow = AddImage(body, "Shadow", "ui/halo", {0, -0.02f}, {width, 0.42f});
  shadow.color = kBlack;
  shadow.node().depth = 0.5f;
  return shadow.node();
}

/// Keeps a glint over its own enemy's half of the way to the next. A low wind-up reaches back (or forward)
/// into the next enemy's place, and a glint drawn over that one would seem to be its own. `body` is the bone
/// that carries the whole body through its dashes.
class OverItsOwnEnemy : public Component {
 public:
  explicit OverItsOwnEnemy(const Node& body) : _body(body) {}

  /// From the body to the farthest middle of a glint: half the way to the next place, less the glint's reach.
  static constexpr float kReach = 0.55f;

 private:
  void OnShow() override { Keep(); }
  void OnLateUpdate() override { Keep(); }
  void Keep() {
    const Vec2 at = node().parent()->WorldPosition();
    const float body = _body.WorldPosition().x;
    node().SetWorldPosition({std::clamp(at.x, body - kReach, body + kReach), at.y});
  }

  const Node& _body;
};

/// The glint before a blow. No speech balloon may hide it.
Node& AddWarning(const Node& body, Node& bone, std::string_view effect) {
  Node& glint = AddHiddenEffect(bone, effect);
  glint.layer = Layer::Labels;
  glint.depth = -3;
  glint.Add<OverItsOwnEnemy>(body);
  return glint;
}

void AddBody(CBaseEmemy& enemy, int model) {
  const Look& look = kLooks[model];
  const std::string_view rig = OrdinaryRig(model);
  Node& body = enemy.node().AddChild(std::string(rig));
  body.SetActive(false);
  AddFigure(body, rig);
  body.Add<EnemyAnimationEvent>(enemy);

  // Hits and the bar follow the body through its dashes.
  Renderer& flesh = body.Get<Figure>()->renderers().at(0);
  flesh.node = &body.Require("lunge");
  flesh.tintResistance = kFlashResistance;
  flesh.localBounds =
      Rect::Around(flesh.localBounds.Centre() - Vec2(0, look.hitsLowered), flesh.localBounds.Size());

  const Vec2 overHead = body.Require("bar").position;
  Node& notice = body.Require("notice");
  enemy._monsters.push_back(&body);
  enemy._hpbars.push_back(&AddBar(body.Require("lunge"), "HpBar", overHead, kBarSize).node());
  enemy._stuns.push_back(&AddStunMarker(body, overHead - Vec2(0, 0.35f)));
  enemy._spines.push_back(&body.Require("spine"));
  // The generic body's shadow is not the enemy's to move, as that keeps the bone and shadow of the body it
  // showed before: it rides the bone that carries the body through its dashes, as its hits and bar do.
  Node& ground = model == CBaseEmemy::kGeneric ? body.Require("lunge") : body;
  enemy._shadows.push_back(&AddShadow(ground, look.shadowWidth));
  enemy._preAttackNoticeParticles.push_back(&AddWarning(body.Require("lunge"), notice, "notice_windup"));
  enemy._attackNoticeParticles.push_back(&AddWarning(body.Require("lunge"), notice, "notice_blow"));
}

void AddSpellEffects(CBaseEmemy& enemy) {
  Node& staffTip = enemy._monsters[CBaseEmemy::kWitch]->Require("tip");
  enemy._preattackFireballEffect = &AddHiddenEffect(staffTip, "fireball_charge");
  enemy._fireballStart = &AddBurst(staffTip, "fireball_start");
  enemy._cloudEffect = &enemy.node().AddChild("Cloud", kCloudNode);
  enemy._cloudEffect->SetActive(false);
  AddHiddenEffect(*enemy._cloudEffect, "meteor_cloud", kCloudDrawn).SetActive(true);
}

CBaseEmemy& AddEnemy(Node& field, EnemyManager& manager) {
  Node& node = field.AddChild("Enemy");
  node.SetWorldPosition(CBaseEmemy::kParkingPlace);
  CBaseEmemy& enemy = node.Add<UnitZombie>();
  enemy._emTest = &manager;
  enemy._collider = &node.Add<Collider>(kEnemyBox);
  enemy._collider->enabled = false;
  for (int model = 0; model < CBaseEmemy::kModelCount; ++model) AddBody(enemy, model);

  enemy._chest = &node.AddChild("Chest");
  AddHitEffects(enemy, *enemy._chest);
  enemy._guardAnim = &AddEffectRig(*enemy._chest, "hit_bubble");
  enemy._counterEffect = &AddBurst(*enemy._chest, "hit_counter");
  enemy._enemyDeadEffect = &AddBurst(node, "enemy_death");
  enemy._swordTrail = &AddBurst(node, "sword_trail");
  AddSpellEffects(enemy);
  return enemy;
}

std::vector<Texture> SkinsOf(const std::string& sheet) {
  std::vector<Texture> skins;
  for (const char* theme : {"grave", "forest", "city", "abyss", "burning"}) {
    skins.emplace_back(Assets::GetSheet(sheet + "." + theme));
  }
  return skins;
}

void SetSkins(GameManager& game) {
  game._monster1Tex = game._monster1_weaponTex = SkinsOf("guardian");
  game._monster2Tex = SkinsOf("swifter");
  game._monster3Tex = game._monster3_weaponTex = SkinsOf("witch");
  game._monster4Tex = game._monster4_weaponTex = game._monster4_shieldTex = SkinsOf("tanker");
}

}  // namespace

void BuildEnemies(BattleScene& scene) {
  EnemyManager& manager = scene.enemies;
  manager._darkGauge = &scene.gauge;
  manager._hpController = &manager.node().Add<EnemyHPController>();

  Node& field = manager.node().AddChild("Enemies", kFieldOrigin);
  field.layer = Layer::Default;
  for (int i = 0; i < kPoolSize; ++i) manager._enemyDead.push_back(&AddEnemy(field, manager));
  SetSkins(scene.game);
  BuildProjectiles(scene);
}

}  // namespace vorne
