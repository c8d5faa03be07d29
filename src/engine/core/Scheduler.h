#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace vorne {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  enum class Wait { Frame, EndOfFrame, GameTime, RealTime, OtherRoutine };

  ~RoutineState() { coroutine.destroy(); }

  std::coroutine_handle<> coroutine;
  Handle<Component> owner;
  bool running = false;
  /// On the call stack right now.
  bool executing = false;
  bool ended = false;
  bool listed = false;
  std::exception_ptr failure;

  Wait wait = Wait::Frame;
  /// The pass of the scheduler in which the wait began; it cannot end in the same one.
  std::uint64_t since = 0;
  double deadline = 0;

  std::shared_ptr<RoutineState> awaited;
  bool startedAwaited = false;
  std::vector<std::weak_ptr<RoutineState>> waiters;
};

/// Resumes the world's routines when their waits are over.
class Scheduler {
 public:
  static Scheduler& Get();
  static RoutineState* StateOf(const Routine& routine) { return routine._state.get(); }
  static Routine Wrap(std::shared_ptr<RoutineState> state) { return Routine(std::move(state)); }

  void Start(RoutineState& state, Component& owner);
  static void Stop(RoutineState& state);
  void BeginWait(RoutineState& state, RoutineState::Wait wait, double deadline = 0) const;

  void ResumeTimed();
  void ResumeAtEndOfFrame();
  std::size_t Count() const;

 private:
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  template <class IsDue>
  void ResumeWhere(IsDue isDue);

  std::vector<std::shared_ptr<RoutineState>> _listed;
  std::uint64_t _endOfFramePasses = 0;
};

}  // namespace vorne
