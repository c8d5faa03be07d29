/*
 * Makes the templates for the enemies' shots and stores them in the game manager. Each template is
 * a closure that dresses a node it is given: a rig, an attack component and a target. The target
 * and the two curve controls are nodes made once under the scene's root, and the closures keep
 * plain pointers to them, so no shot may be built after those nodes are gone.
 */
#include "battle/flow/GameManager.h"
#include "enemies/projectiles/DarkballBezier.h"
#include "enemies/projectiles/FireballAttack.h"
#include "engine/animation/Figure.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/EnemyParts.h"

namespace vorne {
namespace {

/// Where in the world Lethe-la-tos's three scythes set out.
constexpr Vec2 kScytheStarts[] = {{0.9f, 0.9f}, {0.9f, -0.9f}, {0.9f, 0.1f}};
// The curving dark ball climbs away behind Pluton's head, and then dives on the gunner.
constexpr Vec2 kCurveControl1{3.8f, 2.9f};
constexpr Vec2 kCurveControl2{-1.2f, 2.7f};

void AddLook(Node& node, const char* rig) {
  node.name = rig;
  node.layer = Layer::Effects;
  AddFigure(node, rig);
}

/// `kind` is the flag that the template itself sets, where the thrower does not.
Template Straight(const char* rig, Node* target, bool FireballAttack::*kind = nullptr) {
  // Captures by value, because the closure runs long after this call and its parameters have
  // ended.
  return [=](Node& node) {
    AddLook(node, rig);
    FireballAttack& shot = node.Add<FireballAttack>();
    shot._endObject = target;
    // With no `kind`, the flags stay as the component sets them.
    if (kind) shot.*kind = true;
  };
}

// Wraps a straight shot and adds the start, which the other templates leave unset.
Template Scythe(Node* target, Vec2 start) {
  return [start, straight = Straight("shot_scythe", target)](Node& node) {
    node.position = start;
    straight(node);
  };
}

Template Curving(Node* target, Node* control1, Node* control2) {
  return [=](Node& node) {
    AddLook(node, "shot_darkball");
    DarkballBezier& ball = node.Add<DarkballBezier>();
    ball._endObject = target;
    ball._control1Object = control1;
    ball._control2Object = control2;
  };
}

}  // namespace

void BuildProjectiles(BattleScene& scene) {
  Node& marks = scene.root.AddChild("ProjectileMarks");
  Node* target = &marks.AddChild("Target", kProjectileTarget);

  GameManager& game = scene.game;
  game._mobSkillFireball = Straight("shot_fireball", target);
  game._mobSkillMeteo = Straight("shot_meteor", target);
  game._mobSkillWindKnife = Straight("shot_windknife", target);
  game._mobSkillDarkball = Straight("shot_darkball", target);
  game._mobSkillEnergyBeam = Straight("shot_beam", target, &FireballAttack::_isEnergyBeam);
  game._mobSkillBigEnergyBeam = Straight("shot_bigbeam", target, &FireballAttack::_isBigEnergyBeam);
  game._mobSkillBat = Straight("shot_bat", target, &FireballAttack::_isBat);
  for (const Vec2 start : kScytheStarts) game._mobSkillDeadScythe.push_back(Scythe(target, start));
  // The compiler may add the two marks in either order, but each pointer still reaches its own
  // parameter.
  game._mobSkillDarkballBezier = Curving(target, &marks.AddChild("Control1", kCurveControl1),
                                         &marks.AddChild("Control2", kCurveControl2));
}

}  // namespace vorne
