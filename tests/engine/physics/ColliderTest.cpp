/*
 * Moves a thin collider past another, one place a step, and counts the contacts begun.
 */
#include "engine/physics/Collider.h"

#include "engine/WorldFixture.h"

namespace vorne {
namespace {

class ColliderTest : public WorldFixture {
 protected:
  ColliderTest() {
    _wave.position.x = -5;
    _wave.tag = "wave";
    _wave.Add<Collider>(kThin);
    _target.contactBegan.Subscribe(&_target, [this](Node& other) { _trace.push_back(other.tag); });
    Steps(1);
  }

  void MoveWave(std::initializer_list<float> places) {
    for (const float x : places) {
      _wave.position.x = x;
      Steps(1);
    }
  }

  // Stands before _target, whose initializer uses it: members are initialized in the order of
  // declaration.
  const Rect kThin = Rect::Around({0, 0}, {0.1f, 1});
  Collider& _target = NewNode().Add<Collider>(kThin);
  Node& _wave = NewNode();
};

TEST_F(ColliderTest, ASlowPassAndAFastOneEachTouchOnce) {
  MoveWave({-0.08f, 0, 0.08f, 1, 2});
  EXPECT_EQ(_trace.size(), 1u);
  // The step from 2 to -50 never rests on the target, so only the swept path can touch it.
  MoveWave({-50, -60});
  EXPECT_EQ(_trace, (Trace{"wave", "wave"}));
}

TEST_F(ColliderTest, BeingPutBackWhileHiddenSweepsNothing) {
  _wave.Restart();
  // From -5 to 5 the path would cross the target, but Restart makes the wave begin afresh.
  MoveWave({5, 6});
  EXPECT_TRUE(_trace.empty());
}

}  // namespace
}  // namespace vorne
