/*
 * Steps a rig's state machine and plays its clips. In a step, OnAnimate lets the queued triggers
 * or a released hold pick a state, then Advance moves the clip time on and hands it to
 * FireEventsUpTo, which poses the bones, starts bursts and calls event handlers. State changes all
 * go through Enter, which counts them so that the event loop can tell when a handler has switched
 * state under it. The rig's clip indices also index _clips, whose event lists belong to this
 * animator.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Assets.h"

namespace vorne {
namespace {

/// Steps do not add up to round numbers exactly; an event on a step's boundary belongs to that step.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

Animator::Animator(std::string_view rigName) : Animator(Assets::GetRig(rigName)) {}

void Animator::SetController(const Rig* rig) {
  // Setting the same rig again keeps the events that AddEvent has put in; another rig replaces the
  // clips and loses them.
  if (rig != _rig) {
    if (!rig->isFigure) _bound = false;
    _rig = rig;
    _clips.clear();
    for (const Clip& clip : rig->clips) _clips.push_back({clip.name, clip.length, clip.events});
  }
  Rebind();
}

void Animator::SetTrigger(std::string_view trigger) { _triggers.emplace(trigger); }
void Animator::ResetTrigger(std::string_view trigger) { _triggers.erase(std::string(trigger)); }
bool Animator::GetBool(std::string_view name) const { return _bools.contains(name); }

void Animator::SetBool(std::string_view name, bool value) {
  if (value) {
    _bools.emplace(name);
  } else {
    _bools.erase(std::string(name));
  }
}

void Animator::Play(std::string_view state, float fraction) {
  const auto found = std::ranges::find(_rig->states, state, &Rig::State::name);
  if (found != _rig->states.end())
    return Enter(static_cast<int>(found - _rig->states.begin()), fraction, true);
  // The stand-in for a missing rig has been reported already.
  if (!_rig->name.empty()) Log::Error(fmt::format("the rig {} has no state \"{}\"", _rig->name, state));
}

void Animator::Rebind() {
  _triggers.clear();
  _bools.clear();
  Enter(_rig->defaultState, 0, false);
  // Posing needs the targets that Bind collects, so the call from the constructor stops at
  // choosing the state.
  if (_bound) Pose();
}

std::string_view Animator::StateName() const {
  return _state == Rig::kNone ? std::string_view() : _rig->states[_state].name;
}

const Animator::PlayedClip* Animator::CurrentClip() const {
  return _state == Rig::kNone ? nullptr : &_clips[_rig->states[_state].clip];
}

float Animator::StateLength() const { return _state == Rig::kNone ? 0 : CurrentClip()->length; }

void Animator::AddEvent(std::string_view clip, ClipEvent event) {
  const auto played = std::ranges::find(_clips, clip, &PlayedClip::name);
  if (played == _clips.end()) throw std::runtime_error(fmt::format("{} has no clip {}", _rig->name, clip));
  // upper_bound keeps the list sorted, which the binary search in Enter and the firing loop rely
  // on.
  const auto place = std::ranges::upper_bound(played->events, event.time, {}, &ClipEvent::time);
  // _nextEvent is an index, so an insertion before it must push it along, or the last fired event
  // would fire again. With three events fired, inserting at 1 moves it from 3 to 4.
  if (&*played == CurrentClip() && std::cmp_less(place - played->events.begin(), _nextEvent)) ++_nextEvent;
  played->events.insert(place, std::move(event));
}

// merge keeps what is already there: if two tables name the same event, the first handler stays.
void Animator::Listen(ClipEventTable table) { _handlers.merge(table); }

void Animator::SetReach(std::string_view bone, float factor) {
  const auto found = std::ranges::find(_rig->bones, bone, &Rig::Bone::name);
  _reachBone = found == _rig->bones.end() ? Rig::kNone : static_cast<int>(found - _rig->bones.begin());
  _reach = factor;
}

void Animator::OnCreate() {
  Bind();
  Pose();
}

void Animator::OnStart() {
  for (const PlayedClip& clip : _clips) {
    for (const ClipEvent& event : clip.events) {
      if (_handlers.contains(event.name)) continue;
      Log::Error(
          fmt::format("nothing listens to {} in the clip {} of {}", event.name, clip.name, _rig->name));
    }
  }
}

void Animator::OnHide() {
  // Hit-stops still open are dropped, so the node is not frozen when it is shown again. A Thaw
  // that comes late stops at 0.
  _freezes = 0;
  _owed = 0;
  Rebind();
}

void Animator::OnAnimate() {
  if (!_bound) Bind();
  const float seconds = realTime ? static_cast<float>(kStepSeconds) : Time::Delta();
  const float owed = std::exchange(_owed, 0.0f);
  // The owed part is clip time and is not scaled: a step of 0.02 at speed 2 with 0.1 owed plays
  // 0.14.
  const float played = IsFrozen() ? 0 : seconds * speed + owed;

  // Transitions come before the test of _settled, because Enter clears it; the other way round, an
  // animator at rest would miss its triggers.
  TakeTransition();
  if (_settled) return;
  if (!IsFrozen()) _swayTime += seconds;
  // The blend goes on in a hit-stop, so that the pose that was just taken is the one that freezes.
  _blendLeft = std::max(0.0f, _blendLeft - seconds);
  Advance(played);
}

void Animator::Enter(int state, float fraction, bool blend) {
  _blendLength =
      blend && _bound && _state != Rig::kNone && state != Rig::kNone ? _rig->states[state].blend : 0;
  _blendLeft = _blendLength;
  // _pose holds the last mixed result, so a blend that is interrupted starts again from what was
  // showing.
  if (_blendLength > 0) _blendFrom = _pose;

  _state = state;
  ++_entries;
  _settled = false;
  _time = fraction * StateLength();
  _nextEvent = _nextBurst = 0;
  if (state == Rig::kNone) return;
  const auto& events = CurrentClip()->events;
  const auto& bursts = _rig->clips[_rig->states[state].clip].bursts;
  // An event exactly at the starting time still fires, and earlier ones are skipped. Entering a 2
  // second clip at 0.5 starts with the first event at 1 or later.
  _nextEvent = std::ranges::lower_bound(events, _time, {}, &ClipEvent::time) - events.begin();
  _nextBurst = std::ranges::lower_bound(bursts, _time, {}, &Clip::Burst::time) - bursts.begin();
}

int Animator::TriggeredState() const {
  // A locked state refuses all triggers. TakeTransition clears them anyway, so they are lost and
  // do not wait for the lock to end.
  if (_triggers.empty() || (_state != Rig::kNone && _rig->states[_state].locked)) return Rig::kNone;
  int chosen = Rig::kNone;
  for (int i = 0; i < std::ssize(_rig->states); ++i) {
    const Rig::State& state = _rig->states[i];
    if (!_triggers.contains(state.trigger)) continue;
    if (!state.from.empty() && std::ranges::find(state.from, _state) == state.from.end()) continue;
    // "Idle" comes along with every other trigger, and must lose to it.
    const bool yields = i == _rig->defaultState || state.trigger == "Idle";
    if (!yields) return i;
    chosen = i;
  }
  return chosen;
}

void Animator::TakeTransition() {
  const int triggered = TriggeredState();
  _triggers.clear();
  if (triggered != Rig::kNone) {
    // Triggering a looping state that is already playing lets it run on; one that does not loop
    // starts again from 0.
    const bool alreadyLooping = triggered == _state && _rig->clips[_rig->states[_state].clip].loop;
    if (!alreadyLooping) Enter(triggered, 0, true);
  }
  if (_state == Rig::kNone) return;
  const Rig::State& state = _rig->states[_state];
  // This also looks at a state entered just above: without its bool it is left in the same step.
  if (!state.heldBy.empty() && !GetBool(state.heldBy)) {
    Enter(state.next != Rig::kNone ? state.next : _rig->defaultState, 0, true);
  }
}

void Animator::Advance(float seconds) {
  if (_state == Rig::kNone || seconds <= 0) return Pose();

  const Rig::State& state = _rig->states[_state];
  const Clip& clip = _rig->clips[state.clip];
  float time = _time + seconds;
  // A long step may pass the end several times. With a length of 0.5 and a time of 1.2, the clip
  // fires up to its end twice and goes on at 0.2.
  while (clip.loop && time + kTimeSlack >= clip.length) {
    // After a false result, the state, clip and time held here belong to a state that has been
    // left.
    if (!FireEventsUpTo(clip.length)) return;
    time = std::max(0.0f, time - clip.length);
    _nextEvent = _nextBurst = 0;
  }
  const bool ended = time + kTimeSlack >= clip.length;
  if (!FireEventsUpTo(ended ? clip.length : time)) return;
  // A held state stays on its last pose until TakeTransition sees its bool gone.
  if (ended && state.next != Rig::kNone && state.heldBy.empty()) Enter(state.next, 0, true);
}

bool Animator::FireEventsUpTo(float time) {
  // Posed first, so that a handler finds the bones where its event has them.
  _time = time;
  Pose();

  const int clipIndex = _rig->states[_state].clip;
  const auto& bursts = _rig->clips[clipIndex].bursts;
  for (; _nextBurst < bursts.size() && bursts[_nextBurst].time <= time + kTimeSlack; ++_nextBurst) {
    node().Get<Figure>()->effects()[bursts[_nextBurst].effect]->Play();
  }

  const unsigned entry = _entries;
  while (_nextEvent < _clips[clipIndex].events.size()) {
    if (_clips[clipIndex].events[_nextEvent].time > time + kTimeSlack) break;
    // The event is copied and the list looked up anew in each round, because a handler may call
    // AddEvent and reallocate it. The index moves on first, so that AddEvent counts this event as
    // fired.
    const ClipEvent event = _clips[clipIndex].events[_nextEvent++];
    const auto handler = _handlers.find(event.name);
    if (handler != _handlers.end()) Log::Guarded(event.name, [&] { handler->second(event); });
    if (_entries != entry) return false;
  }
  return true;
}

}  // namespace vorne
