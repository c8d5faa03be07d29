/*
 * Runs routines from one wait to the next. Start resumes a routine at once, its next co_await
 * records a new wait through BeginWait, and the two passes that World::Step makes resume those
 * whose wait is over. Finish then wakes whoever awaited an ended routine. Stopping just clears a
 * flag, so the coroutine keeps its place.
 */
#include "engine/core/Scheduler.h"

#include <utility>

#include "engine/core/World.h"

namespace vorne {
namespace {

using Wait = RoutineState::Wait;

/// Steps do not add up to round numbers exactly; a wait of whole steps must not take one more.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Scheduler& Scheduler::Get() { return *World::Get()._scheduler; }

void Scheduler::Start(RoutineState& state, Component& owner) {
  if (state.ended || state.running) return;
  state.owner = &owner;
  state.running = true;
  if (!std::exchange(state.listed, true)) _listed.push_back(state.shared_from_this());

  // A routine that still awaits another goes on waiting, and restarts that one if it had started
  // it. Otherwise resuming at once cuts the wait short, unless its own body is on the call stack,
  // where a second resume is not allowed.
  if (state.awaited && !state.awaited->ended) {
    if (state.startedAwaited) Start(*state.awaited, owner);
  } else if (!state.executing) {
    Resume(state);
  }
}

void Scheduler::Stop(RoutineState& state) {
  state.running = false;
  if (state.awaited && state.startedAwaited) Stop(*state.awaited);
}

void Scheduler::BeginWait(RoutineState& state, Wait wait, double deadline) const {
  state.wait = wait;
  state.deadline = deadline - kTimeSlack;
  // Each pass compares against its own counter. A wait begun during a pass carries that pass's
  // number and so lasts at least until the next one.
  state.since = wait == Wait::EndOfFrame ? _endOfFramePasses : World::Get().StepCount();
}

void Scheduler::Resume(RoutineState& state) {
  // The body may drop the last other reference to its routine, which would destroy the coroutine
  // while it runs.
  const auto keptAlive = state.shared_from_this();
  state.awaited.reset();
  state.executing = true;
  state.coroutine.resume();
  state.executing = false;
  if (!state.coroutine.done()) return;

  if (state.failure) {
    const std::string place = state.owner ? "routine of " + state.owner->node().Path() : "routine";
    Log::Guarded(place, [&] { std::rethrow_exception(state.failure); });
  }
  Finish(state);
}

void Scheduler::Finish(RoutineState& state) {
  state.ended = true;
  state.running = false;
  // The list is taken away first, since a resumed waiter can change it. A stopped waiter is left
  // alone; when started again, it finds this routine ended and goes on.
  for (const auto& weak : std::exchange(state.waiters, {})) {
    const auto waiter = weak.lock();
    if (!waiter || waiter->awaited.get() != &state) continue;
    if (state.failure) {
      // What was to follow the failed step must not run, however far up the chain it waits.
      waiter->failure = state.failure;
      Finish(*waiter);
    } else if (waiter->running) {
      Resume(*waiter);
    }
  }
}

template <class IsDue>
void Scheduler::ResumeWhere(IsDue isDue) {
  // By index, since resuming starts more routines.
  for (std::size_t i = 0; i < _listed.size(); ++i) {
    RoutineState& state = *_listed[i];
    if (state.running && isDue(state)) Resume(state);
  }
}

void Scheduler::ResumeTimed() {
  const std::uint64_t step = World::Get().StepCount();
  const double now = Time::Now(), real = Time::Real();
  ResumeWhere([&](const RoutineState& state) {
    if (state.since == step) return false;
    return state.wait == Wait::Frame || (state.wait == Wait::GameTime && now >= state.deadline) ||
           (state.wait == Wait::RealTime && real >= state.deadline);
  });
}

void Scheduler::ResumeAtEndOfFrame() {
  // Counted before resuming, so a routine that awaits EndOfFrame again in this pass is held to the
  // next step.
  ++_endOfFramePasses;
  ResumeWhere([this](const RoutineState& state) {
    return state.wait == Wait::EndOfFrame && state.since != _endOfFramePasses;
  });
  // The assignment is meant: `listed` must turn false for what is dropped, or Start would not list
  // it again.
  std::erase_if(_listed, [](const auto& state) { return !(state->listed = state->running); });
}

std::size_t Scheduler::Count() const {
  return std::ranges::count_if(_listed, [](const auto& state) { return state->running; });
}

}  // namespace vorne
