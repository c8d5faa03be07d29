#pragma once

#include <deque>

#include "engine/core/Node.h"

namespace vorne {

/// The dark ball that swings round to the gunner on a curve, a point each frame.
class DarkballBezier : public Component {
 public:
  /// The curve sets its own pace, so the flight factor is ignored.
  void Gogo(float time);

  // Fixed points of the world.
  Node* _endObject = nullptr;
  Node* _control1Object = nullptr;
  Node* _control2Object = nullptr;
  float _attack = 0;

 private:
  Routine DrainMove();
  Routine DrainDestroy();

  // The curve, fixed at launch.
  Vec2 _startPos{0, 0}, _endPos{0, 0}, _controlPos1{0, 0}, _controlPos2{0, 0};
  std::deque<Vec2> _moveList;
};

}  // namespace vorne
