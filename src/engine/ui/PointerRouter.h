#pragma once

#include <map>

#include "engine/core/Input.h"
#include "engine/ui/PointerTarget.h"

namespace vorne {

/// Turns raw pointer events into the signals of pointer targets. Every finger is a pointer of its own.
class PointerRouter {
 public:
  /// Losing the focus lets go of everything that is held.
  void Dispatch(const InputEvent& event);

 private:
  /// A pointer that is down.
  struct Press {
    Vec2 start{0, 0};
    Vec2 last{0, 0};
    /// What was told of the press; empty if that was nothing, or not interactable.
    Handle<PointerTarget> pressed;
    Handle<PointerTarget> dragged;
    bool dragging = false;
  };

  void Down(int pointer, Vec2 position);
  void Move(int pointer, Vec2 position);
  void Release(int pointer, bool mayClick);

  std::map<int, Press> _presses;
};

/// The topmost target at a point of design space, or null.
PointerTarget* TargetAt(Vec2 design);

}  // namespace vorne
