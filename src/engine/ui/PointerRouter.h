#pragma once

#include "engine/core/Input.h"

namespace vorne {

class PointerTarget;

/// Turns raw pointer events into the signals of pointer targets. Every finger is a pointer of its own.
class PointerRouter {
 public:
  /// Losing the focus lets go of everything that is held.
  void Dispatch(const InputEvent& event);
};

/// The topmost target at a point of design space, or null.
PointerTarget* TargetAt(Vec2 design);

}  // namespace vorne
