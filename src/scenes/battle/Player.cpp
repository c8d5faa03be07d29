/*
 * Puts the gunner together and stores a pointer to each part in UnitPlayer. AddModel has to come
 * first: later steps require muzzle and chest nodes by name below the player's node, and these
 * come with the gunner's figure. Most effects hang from his node or his bones and so move with
 * him, while the counters wait in a pool under the scene's root.
 */
#include "battle/units/CounterSkillManager.h"
#include "battle/units/CounterSuccessManager.h"
#include "battle/units/PlayerAnimationEvent.h"
#include "battle/units/UnitPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/data/PassiveManager.h"
#include "scenes/battle/BattleScene.h"

// The gunner and all that flashes, orbits and flies around him. Places are in units, from between his feet.
namespace vorne {
namespace {

constexpr Vec2 kStand{-3.6f, kGroundY};
constexpr Vec2 kChest{0.05f, 1.3f};
/// Where blows meet his crossed guns, and where projectiles end.
constexpr Vec2 kGuardPoint{0.7f, 1.4f};
constexpr Vec2 kImpact{0.3f, 1.2f};
constexpr Vec2 kLamps{0.02f, 2.68f};
constexpr float kLampPitch = 0.34f;
// A smaller depth is nearer the viewer: the gunner at -1 covers what lies at -0.5, and both cover
// what lies at 2.
constexpr float kGunnerDepth = -1;
constexpr float kBehindGunner = -0.5f;
constexpr float kBehindFigures = 2;
constexpr int kCounterPool = 6;
constexpr int kBitePool = 3;

Node& AddEffectNode(Node& parent, std::string name, Vec2 at) {
  Node& node = parent.AddChild(std::move(name), at);
  node.layer = Layer::Effects;
  return node;
}

ParticleSystem* AddEffect(Node& parent, const char* effect, Vec2 at = {0, 0}) {
  return &AddEffectNode(parent, effect, at).Add<ParticleSystem>(effect);
}

// Leaves the node off the effects layer, so that its depth can put it behind the gunner or the
// other figures instead of in front of them all.
ParticleSystem* AddEffectAmongFigures(Node& parent, const char* effect, Vec2 at, float depth) {
  Node& node = parent.AddChild(effect, at);
  node.depth = depth;
  return &node.Add<ParticleSystem>(effect);
}

/// Hidden, and plays whenever it is shown.
ParticleSystem* AddHiddenEffect(Node& parent, const char* effect, Vec2 at = {0, 0}) {
  Node& node = AddEffectNode(parent, effect, at);
  node.SetActive(false);
  return &node.Add<ParticleSystem>(effect, ParticleSystem::Start::WhenShown);
}

Animator* AddEffectRig(Node& parent, const char* rig, Vec2 at) {
  return &AddFigure(AddEffectNode(parent, rig, at), rig);
}

void AddModel(UnitPlayer& player) {
  Node& model = player.node().AddChild("Gunner");
  model.depth = kGunnerDepth;
  player._animator = &AddFigure(model, "gunner");
  model.Add<PlayerAnimationEvent>()._player = &player;

  // PassiveManager must exist before the player is built. The materials of the worn gear are read
  // here once.
  const PassiveManager& gear = *PassiveManager::Instance();
  model.Get<Figure>()->Wear(
      {gear._characterMaterialFront, gear._characterMaterialBack, gear._gunInGameMaterial});
}

void AddGunEffects(UnitPlayer& player) {
  Node& stand = player.node();
  // These four hang from his node at its origin. The skill and skip effects below hang from muzzle
  // nodes, so the rig's pose carries them.
  player._leftGunEffect = AddEffect(stand, "muzzle");
  player._rightGunEffect = AddEffect(stand, "muzzle");
  player._leftCriGunEffect = AddEffect(stand, "muzzle_critical");
  player._rightCriGunEffect = AddEffect(stand, "muzzle_critical");
  player._skillGunEffect = AddHiddenEffect(stand.Require("skillMuzzle"), "muzzle_skill");
  // The order sets the index: 0 is the left muzzle and 1 the right.
  for (const char* muzzle : {"muzzleL", "muzzleR"}) {
    player._skipGunEffect.push_back(AddEffect(stand.Require(muzzle), "muzzle_skip", {0.15f, 0.1f}));
  }
}

void AddGuardEffects(UnitPlayer& player) {
  Node& stand = player.node();
  player._guardEffect = {
      AddEffect(stand, "guard_sparks", kGuardPoint), AddEffect(stand, "guard_flash", kGuardPoint),
      AddEffect(stand, "guard_ring", kGuardPoint), AddEffect(stand, "guard_embers", kGuardPoint)};
  player._guardAnim = AddEffectRig(stand, "guard_bubble", kChest);
  player._jguardEffect = AddEffect(stand, "just_guard", kGuardPoint);
  player._jguardHalo = AddEffectAmongFigures(stand, "just_guard_halo", kGuardPoint, kBehindFigures);
  // Kept as a node, not as a particle system, since showing the node is what starts the effect.
  player._spdUpBuffEffect = &AddHiddenEffect(stand, "haste_aura", kChest)->node();
}

void AddHitEffects(UnitPlayer& player) {
  Node& stand = player.node();
  player._damagedEffect = AddHiddenEffect(stand, "player_hurt", kChest);
  player._fireballDamage = AddEffect(stand, "strike_fireball", kImpact);
  player._meteoDamaged = AddEffect(stand, "strike_meteor", kImpact);
  player._windKnifeDamaged = AddEffect(stand, "strike_windknife", kImpact);
  player._deathScytheDamaged = AddEffect(stand, "strike_scythe", kImpact);
  player._bombDamaged = AddEffect(stand, "strike_bomb", kImpact);
  player._darkballDamaged = AddEffect(stand, "strike_darkball", kImpact);
  player._lazerHit = AddEffect(stand, "strike_laser", kImpact);
  player._batHit = AddEffect(stand, "strike_bat", kImpact);
  // Each copy is a rig of its own, so one bite can start while another is still playing.
  for (int i = 0; i < kBitePool; ++i)
    player._wolfAffackAnim.push_back(AddEffectRig(stand, "wolf_bite", kImpact));
  // Drawn behind his body, but still in front of the just-guard halo.
  player._crptParticle = AddEffectAmongFigures(stand, "player_death", kChest, kBehindGunner);
  player._ladingEffect = AddHiddenEffect(stand, "landing_dust");
}

void AddShields(UnitPlayer& player) {
  // They follow his chest, so that they leave the ground when he does.
  Node& orbit = player.node().Require("chest");
  player._adShieldEffectLine = &AddEffectRig(orbit, "shield_ring", {0, -0.3f})->node();
  player._adShieldEffectLine->SetActive(false);
  // Hangs from his node and not from the chest, so unlike the ring it does not follow the chest's
  // movement.
  player._adShieldCrashEffect = AddEffect(player.node(), "shield_break", kGuardPoint);
  // A recipe and not a node: called with a shield's node, it gives that node its figure, so
  // shields can be made later. It captures nothing and so may outlive this call.
  player._adShieldObject = [](Node& shield) { AddFigure(shield, "orbit_shield"); };
}

void AddLamps(UnitPlayer& player) {
  auto& lamps = player.node().AddChild("Lamps", kLamps).Add<CounterSuccessManager>();
  // Both lists are filled in step, so one index means the same lamp in each. Measured from his
  // node, the lamps stand at x = -0.32, 0.02 and 0.36.
  for (const float x : {-kLampPitch, 0.0f, kLampPitch}) {
    lamps._counterSuccessCount.push_back(AddHiddenEffect(lamps.node(), "lamp", {x, 0}));
    lamps._counterActive.push_back(AddEffect(lamps.node(), "lamp_burst", {x, 0}));
  }
  player._counterSuccessMgr = &lamps;
}

// Makes one hidden wave with a collider centred on its node, so `size` is the full width and
// height. The tag tells a normal wave from a super one.
Node* AddWave(Node& counter, const char* rig, const char* tag, Vec2 size) {
  Node& wave = AddEffectRig(counter, rig, {0, 0})->node();
  wave.tag = tag;
  wave.Add<Collider>(Rect::Around({0, 0}, size));
  wave.SetActive(false);
  return &wave;
}

// Builds one counter with its waves, effects and the markers for their places. The markers all
// share one name, so the stored pointers are the way to tell them apart.
CounterSkillManager* AddCounter(Node& pool) {
  Node& node = pool.AddChild("Counter");
  auto& counter = node.Add<CounterSkillManager>();
  const auto marker = [&](Vec2 at) { return &node.AddChild("Marker", at); };
  const auto effect = [&](const char* name) { return &AddHiddenEffect(node, name)->node(); };

  counter._attackEffectObj = {AddWave(node, "wave_normal", CounterSkillManager::kNormalTag, {1, 2.6f}),
                              AddWave(node, "wave_super", CounterSkillManager::kSuperTag, {1.4f, 4})};
  // In the same order as the waves above: 0 is normal and 1 is super. Centred on these markers,
  // the normal box spans y from 0 to 2.6 and the super box from -0.15 to 3.85, so a change of a
  // box's height calls for a new marker height too.
  counter._skillStartPos = {marker({0.9f, 1.3f}), marker({0.9f, 1.85f})};
  // Each effect is made at the counter's origin, and its place is held by a marker beside it.
  counter._guardEffectObj = effect("counter_flash");
  counter._guardEffectPos = marker({1.5f, 1.3f});
  counter._dust1Obj = effect("counter_dust1");
  counter._dust1Pos = marker({-0.2f, 0});
  counter._dust2Obj = effect("counter_dust2");
  counter._dust2Pos = marker({0.5f, 0});
  counter._dust3Obj = effect("counter_dust3");
  counter._dust3Pos = marker({1, 0});
  return &counter;
}

}  // namespace

// Meant to run once for a player, as the skip, bite, lamp and counter lists are appended to and
// not cleared.
void BuildPlayer(BattleScene& scene) {
  UnitPlayer& player = scene.player;
  player.node().position = kStand;
  player._emTest = &scene.enemies;
  AddModel(player);
  AddGunEffects(player);
  AddGuardEffects(player);
  AddHitEffects(player);
  AddShields(player);
  AddLamps(player);

  // Placed where he stands, so that the markers are measured from between his feet, but not his
  // child: a counter does not move along when he does.
  Node& pool = scene.root.AddChild("Counters", kStand);
  for (int i = 0; i < kCounterPool; ++i) player._csMgr.push_back(AddCounter(pool));
}

}  // namespace vorne
