/*
 * Starts routines for a component and keeps a named list of them, so that they can be stopped
 * later. The scheduler does the running; a list entry counts only while its routine still runs on
 * this component.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace vorne {
namespace {

/// A kept routine may have been started again on another component since.
bool RunsOn(const Routine& routine, const Component* owner) {
  return routine.IsRunning() && Scheduler::StateOf(routine)->owner.Get() == owner;
}

// The parameters are taken by value because they must live on in the coroutine after After has
// returned.
Routine Delayed(float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace

Routine Component::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

Routine Component::StartRoutine(std::string_view name, Routine routine) {
  // In these cases the routine comes back as it was, neither listed nor started.
  if (!routine || routine.IsRunning() || !_node->IsShown()) return routine;
  std::erase_if(_routines, [this](const NamedRoutine& each) { return !RunsOn(each.routine, this); });
  // Listed before it starts, since its first step runs at once and may already ask to stop
  // routines by name.
  _routines.push_back({std::string(name), routine});
  Scheduler::Get().Start(*Scheduler::StateOf(routine), *this);
  return routine;
}

void Component::StopRoutine(std::string_view name) {
  for (const NamedRoutine& each : _routines) {
    if (each.name == name && RunsOn(each.routine, this)) each.routine.Stop();
  }
}

void Component::StopAllRoutines() {
  for (const NamedRoutine& each : _routines) {
    if (RunsOn(each.routine, this)) each.routine.Stop();
  }
}

Routine Component::After(float seconds, std::function<void()> action) {
  return StartRoutine(Delayed(seconds, std::move(action)));
}

}  // namespace vorne
