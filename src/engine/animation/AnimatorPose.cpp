/*
 * Turns the clip time into the positions, rotations, scales and opacities of nodes. Bind records
 * each target with its values at rest; Pose samples the clip's tracks over a neutral pose, mixes
 * in the pose that a transition left behind and writes the result relative to those rest values.
 * Reach then bends the limbs, once the nodes it reads are in place.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/core/Log.h"

namespace vorne {
namespace {

/// A node's place in the space of one above it.
Transform Within(const Node& node, const Node& above) {
  return &node == &above ? Transform{} : Within(*node.parent(), above) * node.LocalTransform();
}

/// The angle of a triangle between the sides `a` and `b`.
float AngleBetween(float a, float b, float opposite) {
  // The cosine rule, clamped for sides that cannot close. Sides 3 and 4 opposite 8 give -1.625,
  // which becomes -1 and so 180 degrees: a limb that cannot reach is stretched straight.
  return Degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

}  // namespace

void Animator::Bind() {
  _bound = true;
  _targets.clear();
  const Figure* figure = _rig->isFigure ? node().Get<Figure>() : nullptr;
  for (std::size_t i = 0; i < _rig->bones.size(); ++i) {
    const std::string& name = _rig->bones[i].name;
    Node* target = figure ? figure->bones().at(i) : name == "." ? &node() : node().Find(name);
    if (target) {
      _targets.push_back({target, target->position, target->rotation, target->scale, target->opacity});
    } else {
      // An empty target holds the place, since _targets, _pose and the rig's bones share their
      // indices.
      _targets.emplace_back();
      Log::Error("the rig " + _rig->name + " moves \"" + name + "\", which is not below " + node().Path());
    }
  }
  _pose.resize(_targets.size());
}

void Animator::Pose() {
  for (std::size_t i = 0; i < _pose.size(); ++i) _pose[i] = {0, 0, 0, 1, 1, _targets[i].opacity};
  const Clip* clip = _state == Rig::kNone ? nullptr : &_rig->clips[_rig->states[_state].clip];
  if (clip) {
    for (const Track& track : clip->tracks) _pose[track.bone][track.channel] = track.ValueAt(_time);
  }
  if (_blendLeft > 0) {
    const float old = _blendLeft / _blendLength;
    for (std::size_t i = 0; i < _pose.size(); ++i) {
      // A bone that has spun round comes back the short way.
      float& from = _blendFrom[i][kRotation];
      // Going from 350 to 10, the remainder of 340 is -20, so the blend starts at -10 and turns 20
      // degrees, not 340.
      from = _pose[i][kRotation] + std::remainder(from - _pose[i][kRotation], 360.0f);
      for (int channel = 0; channel < kChannelCount; ++channel) {
        _pose[i][channel] += (_blendFrom[i][channel] - _pose[i][channel]) * old;
      }
    }
  }

  bool sways = false;
  for (int i = 0; i < std::ssize(_pose); ++i) {
    const Target& rest = _targets[i];
    if (!rest.node) continue;
    const Rig::Bone& bone = _rig->bones[i];
    const BonePose& pose = _pose[i];
    Node& target = *rest.node;
    const float reach = i == _reachBone ? _reach : 1;
    if (bone.moved[kX]) target.position.x = rest.position.x + pose[kX] * reach * target.pixel();
    if (bone.moved[kY]) target.position.y = rest.position.y + pose[kY] * target.pixel();
    if (bone.moved[kRotation]) target.rotation = rest.rotation + pose[kRotation];
    if (bone.moved[kScaleX]) target.scale.x = rest.scale.x * pose[kScaleX];
    if (bone.moved[kScaleY]) target.scale.y = rest.scale.y * pose[kScaleY];
    if (bone.moved[kOpacity]) target.opacity = pose[kOpacity];
    if (bone.swayDegrees != 0) {
      // Whole turns are removed while still in double, so the sway stays smooth after a long time.
      const double turns = _swayTime / bone.swayPeriod - bone.swayPhase;
      target.rotation +=
          bone.swayDegrees * std::sin(Radians(360 * static_cast<float>(turns - std::floor(turns))));
      sways = true;
    }
  }
  for (const Rig::Limb& limb : _rig->limbs) Reach(limb);

  const bool clipIsOver = !clip || (!clip->loop && _time >= clip->length);
  // Once settled, OnAnimate stops posing until Enter clears the flag. A sway keeps it from
  // settling.
  _settled = clipIsOver && _blendLeft <= 0 && !sways;
}

void Animator::Reach(const Rig::Limb& limb) {
  Node& upper = *_targets[limb.upper].node;
  Node& lower = *_targets[limb.lower].node;
  Node& end = *_targets[limb.end].node;
  // The target is brought into the space of the upper bone's parent, where upper.position is
  // measured too.
  const Transform goal =
      Within(*upper.parent(), node()).Inverse() * Within(*_targets[limb.target].node, node());

  const Vec2 thigh = lower.position, shin = end.position, span = goal.origin - upper.position;
  const float a = Length(thigh), b = Length(shin), c = Length(span);
  if (a <= 0 || b <= 0 || c <= 0) return;

  // The sign of the cross product at rest tells which way the joint bends, and the solution keeps
  // to that side.
  const float side = thigh.x * shin.y - thigh.y * shin.x >= 0 ? 1 : -1;
  const float thighAngle = AngleOf(span) - side * AngleBetween(a, c, b);
  // With both bones and the span 10 long, the angles are 60 and 60: for side 1 the upper bone
  // points 60 degrees before the span and the lower one 60 after it.
  const float shinAngle = thighAngle + side * (180 - AngleBetween(a, b, c));
  upper.rotation = thighAngle - AngleOf(thigh);
  // A child inherits its parent's rotation, so that is taken off again.
  lower.rotation = shinAngle - AngleOf(shin) - upper.rotation;
  end.rotation += AngleOf(goal.x) - upper.rotation - lower.rotation;
}

}  // namespace vorne
