#pragma once

#include "engine/core/Node.h"

namespace vorne {

/// A coin: it tumbles on the ground, then flies to the gold counter and pays. Hidden while it is in the pool.
class CoinDrain : public Component {
 public:
  void Gogo();
  /// Pays at once and returns to the pool. Does nothing for a coin that is there already.
  void Collect();

  Node* _goal = nullptr;
  int _amount = 1;

 private:
  Routine Drain();
};

}  // namespace vorne
