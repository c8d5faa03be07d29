#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/boss/EnemyBossAnimationEvent.h"
#include "enemies/enemy/EnemyHP.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "scenes/Widgets.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/BossCard.h"
#include "scenes/battle/EnemyParts.h"

namespace vorne {
namespace {

constexpr Vec2 kBossPlace{2.6f, kGroundY};
constexpr float kBossDepth = 1;
constexpr Rect kBossBox{{-1, 0}, {1, 3}};
/// So large a body would strobe under held fire, and Baal would vanish into his red sky.
constexpr float kFlashResistance = 0.72f;
constexpr Vec2 kStatuePlace{5.2f, kGroundY};

// From the boss's place.
constexpr Vec2 kChest{-0.3f, 1.8f};
constexpr Vec2 kHellFirePlace{-2.3f, 0};
constexpr float kPortalX = 1.7f;
constexpr Vec2 kGhostPlaces[EnemyBoss::kGhostCount] = {{-2.3f, 1.3f}, {-1.9f, 2.9f}, {1.8f, 2.7f}};
const Vec2 kOnTheGunner = kProjectileTarget - kBossPlace;
const Vec2 kAtTheGunnersFeet{kOnTheGunner.x, 0};

constexpr Vec2 kBarSize{2.2f, 0.2f};
constexpr Vec2 kDefenceBarSize{2.2f, 0.16f};
constexpr Vec2 kUnderTheBar{0, -0.2f};

/// Keeps the hit effects on the body through its swoops.
class UnderTheHead : public Component {
 public:
  explicit UnderTheHead(const EnemyBoss& boss) : _boss(boss) {}

 private:
  void OnLateUpdate() override { node().position.x = _boss._bossHead->WorldPosition().x - kBossPlace.x; }

  const EnemyBoss& _boss;
};

Node& Hidden(Component& part) {
  part.node().SetActive(false);
  return part.node();
}

/// Sorts a part among the figures: behind the boss, or with a negative depth before him.
Node& AmongFigures(Node& part, float depth) {
  part.layer = Layer::Default;
  part.depth = depth;
  return part;
}

/// With a brass rim, which sets it off against any body and any sky.
EnemyHP& AddBossBar(Node& parent, std::string name, Vec2 at, Vec2 size) {
  EnemyHP& bar = AddBar(parent, std::move(name), at, size);
  Node& rim = bar.node().AddChild("Rim", {0, 0}, size + Vec2(0.03f));
  rim.depth = 0.1f;
  rim.Add<Image>(Palette::kBrass);
  return bar;
}

/// A small copy of the button that gets through a defence, at the left end of its bar.
void AddRemedy(EnemyHP& bar, std::string_view button) {
  AddIcon(bar.node(), "Remedy", button, {-bar.node().size.x / 2 - 0.17f, 0}, 0.42f);
}

/// Returns the body's node, which is shown and hidden with all that is put on it. `barFromHead` hangs the
/// bars beside the head on the gunner's side, clear of the crown through every clip; the dark gauge leaves no
/// room above it.
Node& AddBody(EnemyBoss& boss, const std::string& rig, Vec2 barFromHead) {
  Node& body = boss.node().AddChild("Body_" + rig);
  body.SetActive(false);
  Node& figure = AddRig(body, rig).node();
  figure.Add<EnemyBossAnimationEvent>(boss);

  // Hits show around the chest, wherever a clip takes that.
  Renderer& flesh = figure.Get<Figure>()->renderers().at(0);
  flesh.node = &figure.Require("chest");
  flesh.tintResistance = kFlashResistance;
  flesh.localBounds = {{-0.55f, -1.1f}, {0.25f, -0.1f}};

  boss._monsters.push_back(&body);
  boss._bossHeads.push_back(&figure.Require("head"));
  boss._barsFromHead.push_back(barFromHead);
  boss._hpbars.push_back(&AddBossBar(boss.node(), "BossHpBar", {0, 0}, kBarSize).node());
  boss._stuns.push_back(nullptr);
  return body;
}

/// The bar of a defence hangs under the latest body's own. Marks divide it into `parts`.
EnemyHP& AddDefenceBar(EnemyBoss& boss, std::string name, int parts = 1) {
  EnemyHP& bar = AddBossBar(*boss._hpbars.back(), std::move(name), kUnderTheBar, kDefenceBarSize);
  for (int i = 1; i < parts; ++i) {
    const float x = kDefenceBarSize.x * (static_cast<float>(i) / static_cast<float>(parts) - 0.5f);
    bar.node().AddChild("Mark", {x, 0}, {0.04f, kDefenceBarSize.y - 0.04f}).Add<Image>(kBlack);
  }
  return bar;
}

void AddMurmur(EnemyBoss& boss) {
  constexpr Vec2 kBarFromHead{-2.25f, -0.1f};
  // The stars hang from the bar, which does not turn with his head, but they circle over his crown.
  constexpr Vec2 kStarsFromHead{-0.05f, 0.58f};
  AddBody(boss, "boss1", kBarFromHead);
  boss._stuns.back() = &AddStunMarker(*boss._hpbars.back(), kStarsFromHead - kBarFromHead);
  boss._stuns.back()->scale = Vec2(1.7f);
}

void AddBormos(EnemyBoss& boss) {
  Node& body = AddBody(boss, "boss2", {-2.3f, -0.1f});
  boss._boss2AttackAnim = &AddRig(body, "boss2_attack");
  AmongFigures(boss._boss2AttackAnim->node(), 0.1f);
  boss._boss2ShieldAnim = &AddEffectRig(body, "boss2_shield");
  boss._boss2MagicSquareAnim = &AddEffectRig(body, "boss2_square");
  Node& squares = Hidden(*boss._boss2MagicSquareAnim);
  for (const char* origin : {"origin0", "origin1", "origin2"}) {
    boss._boss2MagicSquare.push_back(&squares.Require(origin));
  }
  boss._boss2ShieldHPSlider = &AddDefenceBar(boss, "ShieldBar");
  AddRemedy(*boss._boss2ShieldHPSlider, "hud/button_guard");
  boss._boss2ShieldHPImg = boss._boss2ShieldHPSlider->_hp->Get<Image>();
}

/// A box that ends at the portal when its x scale is 9.15.
Node& AddPortalMask(Node& body, Node& figure) {
  constexpr float kWidth = 2;
  Node& area = body.AddChild("PortalMask", {kPortalX - 9.15f * kWidth, 0}, {kWidth, 30});
  area.pivot = {0, 0.5f};
  // A mask clips what is below its node, and the figure is to be clipped itself.
  figure.parent()->Add<Mask>().area = &area;
  return area;
}

void AddGhosts(EnemyBoss& boss, Node& parent) {
  boss._boss3Ghost = &AmongFigures(parent.AddChild("Ghosts"), -0.1f);
  boss._boss3Ghost->SetActive(false);
  float speed = 0.85f;
  for (const Vec2 place : kGhostPlaces) {
    Animator& ghost = AddRig(*boss._boss3Ghost, "boss3_ghost", place);
    // So that they do not bob in step.
    ghost.speed = speed += 0.13f;
    boss._boss3Ghosts.push_back(&ghost.node());
    boss._boss3GhostsDeadEffect.push_back(&AddBurst(parent, "ghost_vanish", place));
  }
  boss._boss3GhostHPSlider = &AddDefenceBar(boss, "GhostBar", EnemyBoss::kGhostCount);
  AddRemedy(*boss._boss3GhostHPSlider, "hud/button_skill_on");
  boss._boss3GhostHPImg = boss._boss3GhostHPSlider->_hp->Get<Image>();
}

void AddLethe(EnemyBoss& boss) {
  // His body is masked, so what must show beyond the portal is kept beside it.
  Node& body = AddBody(boss, "boss3", {-2.25f, -0.1f});
  Node& figure = body.Require("boss3");
  Node& chest = figure.Require("chest");
  Node& props = boss.node().AddChild("LetheProps");
  boss._boss3Root = &figure;
  boss._boss3Mask = &AddPortalMask(body, figure);
  boss._boss3AuraEffect = &AmongFigures(AddHiddenEffect(chest, "boss3_aura"), 0.1f);
  boss._boss3DeadEffect = &AddHiddenEffect(props, "boss3_dead", kChest);

  boss._boss3PortalAnim = &AddRig(props, "boss3_portal");
  boss._boss3Portal = &AmongFigures(Hidden(*boss._boss3PortalAnim), 0.2f);
  boss._boss3BombAnim = &AddEffectRig(props, "boss3_bomb");
  boss._boss3Bomb = &Hidden(*boss._boss3BombAnim);
  boss._boss3Bombs = {&boss._boss3Bomb->Require("bomb0"), &boss._boss3Bomb->Require("bomb1")};
  boss._bombDamageEffect = &AddBurst(props, "bomb_blast", kOnTheGunner);
  AddGhosts(boss, props);
}

void AddHellFire(EnemyBoss& boss) {
  Node& wall = AmongFigures(boss.node().AddChild("HellFire", kHellFirePlace), -0.2f);
  boss._hellFire = &Hidden(AddRig(wall, "boss4_hellfire"));
  boss._hellFireOff = &Hidden(AddRig(wall, "boss4_hellfire_off"));
  boss._hellFireTrans = &wall.AddChild("Heart", {0, 0.9f});
  // At its foot, where the boss's own bar never comes.
  boss._hellFireHPSlider = &AddBossBar(wall, "HellFireBar", {0, -0.32f}, {1.7f, 0.2f});
  AddRemedy(*boss._hellFireHPSlider, "hud/button_attack");
  boss._hellFireHPImg = boss._hellFireHPSlider->_hp->Get<Image>();
}

void AddPluton(EnemyBoss& boss) {
  Node& body = AddBody(boss, "boss4", {-2.25f, -0.1f});
  for (const char* aura : {"FX_Boss4_Aura1", "FX_Boss4_Aura2"}) body.Require(aura).SetActive(false);
  boss._bossLeftHand = &body.Require("handL");
  boss._bossRightHand = &body.Require("handR");
  boss._boss4GroundEffect = &AmongFigures(Hidden(AddRig(body, "boss4_ground")), -0.1f);
  boss._boss4GroundLight = &AmongFigures(AddHiddenEffect(body, "boss4_ground_light"), 0.1f);
  boss._boss4LeftHandsStartEffect = &AddBurst(body, "boss4_hand", {-1.75f, 0});
  boss._boss4RightHandsStartEffect = &AddBurst(body, "boss4_hand", {1.56f, 0});
  boss._boss4DeadEffect = &AddBurst(body, "boss4_dead");
  // Not on his body, as Baal splits the ground too.
  boss._boss4Attack3Effect = &AddBurst(boss.node(), "boss4_strike3", kAtTheGunnersFeet);
  boss._boss4Attack4Effect = &AddBurst(boss.node(), "boss4_strike4", kAtTheGunnersFeet);
  AddHellFire(boss);
}

void AddBaal(EnemyBoss& boss) {
  Node& body = AddBody(boss, "boss5", {-2.1f, -0.1f});
  boss._bosslazerLong = &Hidden(AddEffectRig(body, "boss5_laser_long"));
  boss._bosslazerShort = &Hidden(AddEffectRig(body, "boss5_laser_short"));
  boss._batAttack = &AddEffectRig(body, "boss5_bats");
  Hidden(*boss._batAttack);
  boss._lastBossAppearEffect = &AddHiddenEffect(boss.node(), "boss5_appear");
  boss._lastBossDeadEffect = AddHiddenEffect(boss.node(), "boss5_dead").Get<ParticleSystem>();
}

Animator& AddPendant(Node& root, EnemyBoss& boss) {
  // Over the HUD's black backdrop.
  Node& canvas = AddCanvas(root, "PendantCanvas", Canvas::Kind::Screen, Layer::TopUI);
  Animator& pendant = AddRig(canvas, "pendant");
  pendant.node().Add<EnemyBossAnimationEvent>(boss);
  return pendant;
}

Animator& AddStatue(Node& root, EnemyBoss& boss) {
  Animator& statue = AddRig(root, "statue", kStatuePlace);
  // Baal's close-up covers it along with the scenery.
  AmongFigures(Hidden(statue), kBossBackdropDepth + 1).Add<EnemyBossAnimationEvent>(boss);
  return statue;
}

}  // namespace

void BuildBoss(BattleScene& scene) {
  Node& node = AmongFigures(scene.root.AddChild("Boss", kBossPlace), kBossDepth);
  EnemyBoss& boss = node.Add<EnemyBoss>();
  scene.enemies._bossEnemy = &boss;
  boss._emTest = &scene.enemies;
  boss._collider = &node.Add<Collider>(kBossBox);
  boss._collider->enabled = false;

  AddMurmur(boss);
  AddBormos(boss);
  AddLethe(boss);
  AddPluton(boss);
  AddBaal(boss);
  boss._bossHead = boss._bossHeads.front();

  Node& chest = node.AddChild("Chest", kChest);
  chest.Add<UnderTheHead>(boss);
  AddHitEffects(boss, chest);
  boss._gaurdAnim = &AddEffectRig(chest, "hit_bubble");
  boss._weaknessEffect = &AddBurst(node, "weakness");

  scene.game._pendantsAnim = &AddPendant(scene.root, boss);
  scene.game._stoneElise = &AddStatue(scene.root, boss);
  BuildBossCard(scene, boss);
}

}  // namespace vorne
