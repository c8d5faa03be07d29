/*
 * Steps animators through a small rig and checks which events fire and which state results. Each
 * event is noted in the fixture's _trace by a listener, so a test sets triggers, steps the world
 * and compares the list. The expected numbers assume 60 steps a second.
 */
#include "engine/animation/Animator.h"

#include "engine/WorldFixture.h"
#include "engine/render/AssetJson.h"

namespace vorne {
namespace {

// The events of Swing are listed out of time order on purpose, so the order in which they fire
// cannot come from the list.
constexpr const char* kRig = R"({
  "clips": {
    "Idle": {"length": 1, "loop": true},
    "Swing": {"length": 0.5, "tracks": {".": {"x": [[0, 0], [0.5, 100]]}},
              "events": [[0.5, "Note", "end"], [0, "Note", "start"], [0.25, "Note", "middle"]]},
    "Spin": {"length": 0.1, "loop": true, "events": [[0, "Note", "round"]]}
  },
  "default": "Idle",
  "states": {
    "Idle": {}, "Swing": {"next": "Idle"}, "Spin": {"while": "Spinning"},
    "Flinch": {"clip": "Swing", "from": ["Idle"]}, "Dead": {"clip": "Idle", "locked": true}
  }
})";

class AnimatorTest : public WorldFixture {
 protected:
  AnimatorTest() {
    _animator.Listen({{"Note", [this](const ClipEvent& event) {
                         _trace.push_back(event.text);
                         // Runs inside the dispatch, so a test can interfere between two events of
                         // the same step.
                         _afterEvent();
                       }}});
  }

  std::string_view StateAfter(std::initializer_list<const char*> triggers) {
    for (const char* trigger : triggers) _animator.SetTrigger(trigger);
    Steps(1);
    return _animator.StateName();
  }

  static inline const Rig _rig = ReadRig(AssetJson::parse(kRig));
  Animator& _animator = NewNode().Add<Animator>(&_rig);
  std::function<void()> _afterEvent = [] {};
};

TEST_F(AnimatorTest, EveryEventFiresOnceAndInOrderAtAnySpeed) {
  // Shares its time with "middle" and has to follow it, as it was added later.
  _animator.AddEvent("Swing", {0.25f, "Note", "added"});
  for (const float speed : {0.3f, 1.0f, 7.0f, 500.0f}) {
    _trace.clear();
    _animator.speed = speed;
    _animator.SetTrigger("Swing");
    Steps(120);
    EXPECT_EQ(_trace, (Trace{"start", "middle", "added", "end"})) << speed;
    EXPECT_EQ(_animator.StateName(), "Idle");
  }
}

TEST_F(AnimatorTest, ALoopFiresForEveryRoundThatOneStepCovers) {
  _animator.SetBool("Spinning", true);
  // One step covers 21 / 60 = 0.35 seconds, which takes in the round starts at 0, 0.1, 0.2 and
  // 0.3.
  _animator.speed = 21;
  StateAfter({"Spin"});
  EXPECT_EQ(_trace.size(), 4u);
  _animator.SetBool("Spinning", false);
  EXPECT_EQ(StateAfter({}), "Idle");
}

TEST_F(AnimatorTest, AHandlerThatHidesTheNodeEndsTheClip) {
  _afterEvent = [this] { _animator.node().SetActive(false); };
  _animator.speed = 500;
  StateAfter({"Swing"});
  EXPECT_EQ(_trace, Trace{"start"});
  // Swing would have moved the node to 100, so the pose is not applied after the handler has
  // hidden it.
  EXPECT_EQ(_animator.node().position.x, 0);
}

TEST_F(AnimatorTest, TriggersAreRankedAndNeverLinger) {
  EXPECT_EQ(StateAfter({"Idle", "Swing"}), "Swing");
  // Flinch can be entered only from Idle. Were its trigger kept during Swing, it would fire on the
  // return to Idle.
  EXPECT_EQ(StateAfter({"Flinch"}), "Swing");
  Steps(40);
  EXPECT_EQ(_animator.StateName(), "Idle");
  EXPECT_EQ(StateAfter({"Dead"}), "Dead");
  EXPECT_EQ(StateAfter({"Idle", "Swing"}), "Dead");
}

TEST_F(AnimatorTest, OverlappingFreezesHoldUntilTheLastThaw) {
  _animator.Freeze();
  _animator.Freeze();
  _animator.Thaw();
  StateAfter({"Swing"});
  EXPECT_TRUE(_trace.empty());
  _animator.Thaw();
  Steps(1);
  EXPECT_EQ(_trace, Trace{"start"});
}

TEST_F(AnimatorTest, AnEventThatNothingListensToIsReported) {
  NewNode().Add<Animator>(&_rig);
  // Idle has no events, so the report does not wait for one to fire.
  Steps(1);
  EXPECT_FALSE(Log::TakeErrors().empty());
}

}  // namespace
}  // namespace vorne
