#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"

// The pieces that the enemies and the boss are both built from. Lengths are units.
namespace vorne {

class Animator;
class EnemyHP;
class EnemyUnit;
class ParticleSystem;
struct BattleScene;

/// The point on the gunner at which everything is thrown.
inline constexpr Vec2 kProjectileTarget{-3.3f, -0.5f};
inline constexpr Color kHealthRed = Color::Hex(0xe8443c);

/// An effect that plays on demand, in front of the figures. Its node is named after it.
ParticleSystem& AddBurst(Node& parent, std::string_view effect, Vec2 at = {0, 0});
/// An effect that plays while its node is shown. It starts hidden.
Node& AddHiddenEffect(Node& parent, std::string_view effect, Vec2 at = {0, 0});
/// A rig on a node of its own, named after it.
Animator& AddRig(Node& parent, std::string_view rig, Vec2 at = {0, 0});
/// The same in front of the figures.
Animator& AddEffectRig(Node& parent, std::string_view rig, Vec2 at = {0, 0});
/// It starts hidden.
Node& AddStunMarker(Node& parent, Vec2 at);
/// It starts hidden. Its fill has an Image.
EnemyHP& AddBar(Node& parent, std::string name, Vec2 at, Vec2 size, Color color = kHealthRed);
/// Everything that shows a shot landing on a unit. What has no place of its own sits on `chest`.
void AddHitEffects(EnemyUnit& unit, Node& chest);

/// Fills in GameManager's projectile templates.
void BuildProjectiles(BattleScene& scene);

}  // namespace vorne
