/*
 * Connects coroutines to the scheduler. A co_await passes through an await_transform, which
 * records in the shared RoutineState what is waited for; the coroutine then suspends until
 * Scheduler resumes it. That state owns the coroutine, and the promise inside keeps a plain
 * pointer back to it.
 */
#include "engine/core/Routine.h"

#include <stdexcept>

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace vorne {
namespace {

using Promise = Routine::promise_type;

Promise::Wait Suspend(RoutineState& state, RoutineState::Wait wait, double deadline = 0) {
  Scheduler::Get().BeginWait(state, wait, deadline);
  return {false};
}

}  // namespace

bool Routine::IsRunning() const { return _state && _state->running; }

void Routine::Stop() const {
  if (_state) Scheduler::Stop(*_state);
}

Routine Promise::get_return_object() {
  auto made = std::make_shared<RoutineState>();
  made->coroutine = std::coroutine_handle<Promise>::from_promise(*this);
  state = made.get();
  return Scheduler::Wrap(std::move(made));
}

void Promise::unhandled_exception() { state->failure = std::current_exception(); }

Promise::Wait Promise::await_transform(NextFrame) { return Suspend(*state, RoutineState::Wait::Frame); }

Promise::Wait Promise::await_transform(EndOfFrame) { return Suspend(*state, RoutineState::Wait::EndOfFrame); }

Promise::Wait Promise::await_transform(Seconds seconds) {
  return Suspend(*state, RoutineState::Wait::GameTime, Time::Now() + seconds.length);
}

Promise::Wait Promise::await_transform(RealSeconds seconds) {
  return Suspend(*state, RoutineState::Wait::RealTime, Time::Real() + seconds.length);
}

Promise::Wait Promise::await_transform(const Routine& other) {
  RoutineState* awaited = Scheduler::StateOf(other);
  if (!awaited) return {true};

  state->awaited = awaited->shared_from_this();
  state->startedAwaited = !awaited->running;
  // This may run the other routine to its end before it returns, hence the checks below. If this
  // routine was stopped while executing, nothing starts until Scheduler::Start takes it up again.
  if (state->running) Scheduler::Get().Start(*awaited, *state->owner);
  // Thrown at the co_await, where the waiting routine can catch it. A failure that comes later
  // goes through Scheduler::Finish, which ends the waiter without resuming it.
  if (awaited->failure) throw std::runtime_error("a routine that it waited for failed");
  if (awaited->ended && state->running) return {true};

  // Weak, because the waiter already owns the awaited state; owning links both ways would keep the
  // two alive for ever.
  awaited->waiters.push_back(state->weak_from_this());
  return Suspend(*state, RoutineState::Wait::OtherRoutine);
}

}  // namespace vorne
