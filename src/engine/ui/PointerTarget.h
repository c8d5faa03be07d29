#pragma once

#include <cstddef>

#include "engine/core/Signal.h"
#include "engine/render/Visual.h"

namespace vorne {

struct PointerEvent {
  int pointer = 0;
  /// In design space: the origin in the middle of the screen, y up.
  Vec2 position{0, 0};
  /// Since this pointer's last event.
  Vec2 delta{0, 0};
};

/// Takes the pointers that go down in its node's rectangle, unless another target is drawn over it there.
/// A bare one is an invisible blocker.
///
/// `up` always follows `down`, wherever the pointer has gone and even if the node was hidden meanwhile. Then
/// comes `click`, if the pointer is still inside and was not dragged. A drag goes to the nearest target, this
/// one or one above it, that listens to `drag`; where none does, moving the pointer is no drag.
class PointerTarget : public Visual {
 public:
  /// Only `Node::Add` makes one, and gives it its node before anything can look for it.
  PointerTarget();
  ~PointerTarget() override;

  /// Whether a target is on the node or anywhere below it, shown or not. The hit test looks only there.
  static bool AnyAtOrBelow(const Node& node);

  /// One that is not interactable still blocks, but fires nothing except a pending `up`.
  bool interactable = true;

  Signal<const PointerEvent&> down, up;
  Signal<const PointerEvent&> beginDrag, drag, endDrag;
  Signal<> click;
  /// Goes to the nearest target that listens, as a drag does. Notches, positive away from the player.
  Signal<float> wheel;

 private:
  /// Its place in the list of all of them.
  std::size_t _listed;
};

}  // namespace vorne
