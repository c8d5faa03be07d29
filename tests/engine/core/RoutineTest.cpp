/*
 * Runs coroutines on a component of a test world and compares the trace they leave with the one
 * expected. The fixture's coroutines push words between their waits, so the trace shows how far
 * each one got. StartRoutine runs a routine up to its first wait before it returns, and Steps then
 * moves the world on.
 */
#include <stdexcept>

#include "engine/WorldFixture.h"

namespace vorne {
namespace {

class RoutineTest : public WorldFixture {
 protected:
  Routine Waits(float seconds) {
    _trace.push_back("began");
    co_await Seconds{seconds};
    _trace.push_back("ended");
  }
  Routine WaitsFor(Routine inner) {
    co_await inner;
    _trace.push_back("after");
  }
  Routine Does(std::function<void()> action) {
    co_await NextFrame{};
    action();
    _trace.push_back("same step");
    co_await NextFrame{};
    _trace.push_back("next step");
  }
  Routine DoesAtOnce(std::function<void()> action) {
    action();
    co_await NextFrame{};
  }
  Routine Counts(int* count) {
    for (;; co_await EndOfFrame{}) ++*count;
  }

  Component& _owner = NewNode().Add<Component>();
};

TEST_F(RoutineTest, WaitsFollowTheTimeScaleAndEndOnTheExactStep) {
  _owner.StartRoutine(Waits(0.5f));
  Time::SetScale(0);
  Steps(100);
  Time::SetScale(0.5f);
  // The 100 steps at scale 0 add nothing to the wait. At 0.5, half a second of game time takes 60
  // steps: not over after 59, over on the next.
  Steps(59);
  EXPECT_EQ(_trace, Trace{"began"});
  Steps(1);
  EXPECT_EQ(_trace, (Trace{"began", "ended"}));
}

TEST_F(RoutineTest, EndOfFrameComesOnceAStep) {
  int count = 0;
  _owner.StartRoutine(Counts(&count));
  Steps(3);
  // One count comes from StartRoutine itself, before the first wait, and one from each step: 1 +
  // 3.
  EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, OneThatEndsItsOwnLifeFinishesTheStepAndNoMore) {
  const std::function<void(Component&)> ends[] = {[](Component& self) { self.StopRoutine("it"); },
                                                  [](Component& self) { self.node().SetActive(false); },
                                                  [](Component& self) { self.node().Destroy(); }};
  for (const auto& end : ends) {
    _trace.clear();
    Component& owner = NewNode().Add<Component>();
    // The action ends the routine from inside its own step, so the code up to the next co_await
    // still runs, but nothing after it.
    owner.StartRoutine("it", Does([&] { end(owner); }));
    Steps(3);
    EXPECT_EQ(_trace, Trace{"same step"});
    EXPECT_EQ(_world.RoutineCount(), 0u);
  }
}

TEST_F(RoutineTest, OneThatOutlivesItsTargetFindsTheHandleEmpty) {
  const Handle<Node> target = &NewNode();
  // The callback belongs to _owner, so destroying the target does not cancel it; the handle must
  // be tested when it runs.
  _owner.After(0.1f, [&] { _trace.push_back(target ? "there" : "gone"); });
  target->Destroy();
  Steps(10);
  EXPECT_EQ(_trace, Trace{"gone"});
}

TEST_F(RoutineTest, AKeptOneGoesOnFromWhereItStoodAndStaysEnded) {
  const Routine kept = _owner.StartRoutine(Waits(100));
  for (int i = 0; i < 2; ++i) {
    kept.Stop();
    // Starting it again resumes past the wait it was stopped in, without the rest of the 100
    // seconds. On the second turn it has already ended, so the trace does not grow.
    _owner.StartRoutine(kept);
    EXPECT_EQ(_trace, (Trace{"began", "ended"}));
  }
}

TEST_F(RoutineTest, AnAwaitedOneStopsAndResumesWithItsWaiter) {
  const Routine outer = _owner.StartRoutine(WaitsFor(Waits(0.1f)));
  outer.Stop();
  // Twenty steps are more than the inner 0.1 seconds, so only a stopped inner routine leaves the
  // trace as it was.
  Steps(20);
  EXPECT_EQ(_trace, Trace{"began"});
  _owner.StartRoutine(outer);
  EXPECT_EQ(_trace, (Trace{"began", "ended", "after"}));
}

TEST_F(RoutineTest, AnAwaitedOneMayRestartItsWaiterInItsFirstStep) {
  Routine outer;
  // The lambda refers to outer, which is why outer is declared first and assigned afterwards. The
  // restart comes before the inner routine's first wait, and "after" must appear once, neither
  // lost nor doubled.
  outer = WaitsFor(DoesAtOnce([&] {
    outer.Stop();
    _owner.StartRoutine(outer);
  }));
  _owner.StartRoutine(outer);
  Steps(1);
  EXPECT_EQ(_trace, Trace{"after"});
}

TEST_F(RoutineTest, AFailureIsLoggedAndEndsOnlyThatChain) {
  // The exception passes through both waiting routines, so no "after" is traced, and the chain of
  // three logs one error. The other routine of the same owner runs to its end.
  _owner.StartRoutine(WaitsFor(WaitsFor(Does([] { throw std::runtime_error("broken"); }))));
  _owner.StartRoutine(Waits(0.1f));
  Steps(10);
  EXPECT_EQ(_trace, (Trace{"began", "ended"}));
  EXPECT_EQ(Log::TakeErrors(), Trace{"routine of Node: broken"});
  EXPECT_EQ(_world.RoutineCount(), 0u);
}

}  // namespace
}  // namespace vorne
