#pragma once

#include <deque>

#include "engine/core/Node.h"

namespace vorne {

/// A soul orb: it swings from an enemy to the dark gauge and lowers it. Hidden while it is in the pool.
class ObjectDrain : public Component {
 public:
  /// Flies from where it stands.
  void Gogo();

  Node* _endObject = nullptr;
  /// An orb of a kill or a counter takes `_decreaseGauge` points off; that of a plain hit, the stage's rate.
  bool _killdrain = false;
  float _decreaseGauge = 0;

 private:
  Routine DrainMove();
  Routine DrainDestroy();

  std::deque<Vec2> _moveList;
};

}  // namespace vorne
