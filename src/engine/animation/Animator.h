#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"

namespace vorne {

/// A relay's table: what each clip event does.
using ClipEventTable = std::map<std::string, std::function<void(const ClipEvent&)>, std::less<>>;

/// Plays a rig's clips on the figure of its node or, for a widget rig, on the nodes below it.
/// Hiding the node rebinds it, so the default state plays afresh each time it is shown.
class Animator : public Component {
 public:
  /// A clip with this animator's own copy of its events.
  struct PlayedClip {
    std::string name;
    float length = 0;
    std::vector<ClipEvent> events;
  };

  explicit Animator(std::string_view rigName);
  explicit Animator(const Rig* rig) { SetController(rig); }

  float speed = 1;
  /// Hit-stops: it stands still until every `Freeze` has had its `Thaw`, and `speed` is left alone.
  void Freeze() { ++_freezes; }
  void Thaw() { _freezes = std::max(0, _freezes - 1); }
  bool IsFrozen() const { return _freezes > 0; }
  /// Plays this much more of the clip in the next step, with every event on the way.
  void CatchUp(float clipSeconds) { _owed = clipSeconds; }
  /// Runs through pauses and slow motion.
  bool realTime = false;

  /// Triggers are looked at, and all cleared, in the animator's next step. Unknown ones do nothing.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  /// Enters a state at once, `fraction` of the way through its clip. An unknown state is an error.
  void Play(std::string_view state, float fraction = 0);
  /// Back to the default state and its pose, with no triggers and no bools.
  void Rebind();
  /// Takes another rig's clips and states. For a figure, its bones must be the same.
  void SetController(const Rig* rig);
  const Rig& rig() const { return *_rig; }

  /// Empty, 0 and 0 when it rests. The length and the time are the clip's own, whatever the speed.
  std::string_view StateName() const;
  float StateLength() const;
  float StateTime() const { return _time; }
  /// The clip that is playing, or null.
  const PlayedClip* CurrentClip() const;

  const std::vector<PlayedClip>& clips() const { return _clips; }
  /// It fires after any event that the clip already has at that time.
  void AddEvent(std::string_view clip, ClipEvent event);
  /// Give it the table before it starts: an event that has no entry then is an error.
  void Listen(ClipEventTable table);

  /// Stretches one bone's sideways travel, so that one lunge serves every distance.
  void SetReach(std::string_view bone, float factor);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnHide() override;
  void OnAnimate() override;

  struct Target {
    Node* node = nullptr;
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
  };

  void Bind();
  void Enter(int state, float fraction, bool blend);
  int TriggeredState() const;
  void TakeTransition();
  void Advance(float seconds);
  bool FireEventsUpTo(float time);
  void Pose();
  void Reach(const Rig::Limb& limb);

  const Rig* _rig = nullptr;
  std::vector<PlayedClip> _clips;
  ClipEventTable _handlers;
  std::set<std::string, std::less<>> _triggers, _bools;
  int _freezes = 0;
  float _owed = 0;

  int _state = Rig::kNone;
  /// Counts entries, so that firing events notices when a handler has moved on.
  unsigned _entries = 0;
  float _time = 0;
  std::size_t _nextEvent = 0, _nextBurst = 0;

  bool _bound = false;
  bool _settled = false;
  std::vector<Target> _targets;
  std::vector<BonePose> _pose, _blendFrom;
  float _blendLeft = 0, _blendLength = 0;
  double _swayTime = 0;
  int _reachBone = Rig::kNone;
  float _reach = 1;
};

}  // namespace vorne
