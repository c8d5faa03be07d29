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
  /// Markers for a fixed curve. The orb notes where they are, but picks a bend of its own.
  Node* _control1Object = nullptr;
  Node* _control2Object = nullptr;
  /// An orb of a kill or a counter takes `_decreaseGauge` points off; that of a plain hit, the stage's rate.
  bool _killdrain = false;
  float _decreaseGauge = 0;

 private:
  void OnHide() override { _flights = 0; }
  /// Each flight carries the kind and amount it was sent with, as a takeover changes the orb's.
  Routine DrainMove(bool killdrain, float decreaseGauge);
  Routine DrainDestroy(bool killdrain, float decreaseGauge);

  /// An orb taken over in flight flies twice at once, and each flight lowers the gauge when it arrives.
  int _flights = 0;

  Vec2 _startPos{0, 0}, _endPos{0, 0}, _controlPos1{0, 0}, _controlPos2{0, 0};
  std::deque<Vec2> _moveList;
};

}  // namespace vorne
