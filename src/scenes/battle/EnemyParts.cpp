/*
 * Builds the pieces hung on a unit: particle effects, animated rigs, stun markers, bars and the
 * set of hit effects. Whatever goes through AddEffectNode lands on the effects layer and takes the
 * name of its effect or rig. The helpers return the new part, and AddHitEffects stores its parts
 * in the unit as pointers.
 */
#include "scenes/battle/EnemyParts.h"

#include "battle/scenery/ParticlePlayEmit.h"
#include "enemies/enemy/EnemyHP.h"
#include "enemies/enemy/EnemyUnit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "scenes/Widgets.h"
#include "scenes/battle/FadeWhenRunEnds.h"

namespace vorne {
namespace {

constexpr int kGunHitEffects = 6;
constexpr Vec2 kBarRim{0.03f, 0.03f};
/// Behind the damage numbers.
constexpr float kBarDepth = 5;

Node& AddEffectNode(Node& parent, std::string_view name, Vec2 at) {
  Node& node = parent.AddChild(std::string(name), at);
  node.layer = Layer::Effects;
  return node;
}

}  // namespace

ParticleSystem& AddBurst(Node& parent, std::string_view effect, Vec2 at) {
  return AddEffectNode(parent, effect, at).Add<ParticleSystem>(effect);
}

Node& AddHiddenEffect(Node& parent, std::string_view effect, Vec2 at) {
  Node& node = AddEffectNode(parent, effect, at);
  node.SetActive(false);
  node.Add<ParticleSystem>(effect, ParticleSystem::Start::WhenShown);
  return node;
}

Animator& AddRig(Node& parent, std::string_view rig, Vec2 at) {
  return AddFigure(parent.AddChild(std::string(rig), at), rig);
}

Animator& AddEffectRig(Node& parent, std::string_view rig, Vec2 at) {
  return AddFigure(AddEffectNode(parent, rig, at), rig);
}

Node& AddStunMarker(Node& parent, Vec2 at) {
  Node& marker = AddEffectRig(parent, "stun_stars", at).node();
  marker.SetActive(false);
  return marker;
}

EnemyHP& AddBar(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  Node& node = AddImage(parent, std::move(name), "ui/bar_frame", at, size).node();
  node.layer = Layer::Labels;
  // A bar that hangs from another is as deep as that already.
  node.depth = parent.Get<EnemyHP>() ? 0 : kBarDepth;
  node.SetActive(false);

  // The rim is taken off both sides: a bar of 0.8 by 0.14 leaves a fill of 0.74 by 0.08, placed at
  // x = -0.37.
  const Vec2 inner = size - 2.0f * kBarRim;
  Image& fill = AddImage(node, "Fill", "ui/bar_fill", {-inner.x / 2, 0}, inner);
  // With the pivot on its left edge, the fill keeps that end in place when its width is scaled.
  fill.node().pivot = {0, 0.5f};
  fill.color = color;

  node.Add<FadeWhenRunEnds>();
  EnemyHP& bar = node.Add<EnemyHP>();
  bar._hp = &fill.node();
  return bar;
}

// Call it once for a unit: a second call would append six more gun hits to the list, while the
// single pointers moved on to the new nodes.
void AddHitEffects(EnemyUnit& unit, Node& chest) {
  Node& hits = unit.node().AddChild("Hits");
  unit._hitEffectPlayEmit = &hits.Add<ParticlePlayEmit>();
  // Each slot has an effect of its own, hit_0 to hit_5, so a larger count needs further effects
  // with the next numbers.
  for (int i = 0; i < kGunHitEffects; ++i) {
    unit._hitEffect.push_back(&AddBurst(hits, "hit_" + std::to_string(i)));
    unit._hitEffect.back()->node().SetActive(false);
  }
  unit._crihitEffect = &AddBurst(hits, "hit_critical");
  unit._guardEffect = &AddBurst(chest, "hit_guarded", {-0.5f, 0});
  unit._skillHitEffect = &AddBurst(chest, "hit_skill");
  unit._skillHitAnim = &AddEffectRig(chest, "skill_hit");
  unit._skillHitAnim->node().SetActive(false);
}

}  // namespace vorne
