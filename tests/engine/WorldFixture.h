#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace vorne {

/// An empty world, and a list in which a test notes what happened.
class WorldFixture : public testing::Test {
 protected:
  using Trace = std::vector<std::string>;

  void Steps(int count) {
    for (int i = 0; i < count; ++i) _world.Step();
  }
  Node& NewNode() { return _world.root().AddChild("Node"); }

  Trace _trace;
  World _world;
};

}  // namespace vorne
