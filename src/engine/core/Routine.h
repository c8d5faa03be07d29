#pragma once

#include <coroutine>
#include <memory>

namespace vorne {

struct RoutineState;

/// What a routine can `co_await`, besides another routine.
struct NextFrame {};
struct EndOfFrame {};
/// Game time, so it stalls in a pause. Never ends in the step where it began.
struct Seconds {
  float length;
};
struct RealSeconds {
  float length;
};

/// Timed logic, written as a coroutine. Nothing runs until a component starts it.
///
/// Copies refer to the same routine, so one can be kept, stopped, and started again where it stood: that cuts
/// a timed wait short. Awaiting a routine that is not running starts it, and stops it with the one that
/// waits.
class Routine {
 public:
  struct promise_type;

  Routine() = default;

  explicit operator bool() const { return _state != nullptr; }
  bool IsRunning() const;
  /// Does nothing to an empty routine.
  void Stop() const;

 private:
  friend class Scheduler;
  explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

  std::shared_ptr<RoutineState> _state;
};

struct Routine::promise_type {
  struct Wait {
    bool over;
    bool await_ready() const noexcept { return over; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  Wait await_transform(NextFrame);
  Wait await_transform(EndOfFrame);
  Wait await_transform(Seconds seconds);
  Wait await_transform(RealSeconds seconds);
  Wait await_transform(const Routine& other);

  RoutineState* state = nullptr;
};

}  // namespace vorne
