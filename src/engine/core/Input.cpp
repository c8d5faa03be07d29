/*
 * Turns queued events into key and touch state, one step at a time. A key pressed and released
 * between two steps reads as WentDown in the first step and WentUp in the next; events behind the
 * release wait with it, so their order holds.
 */
#include "engine/core/Input.h"

#include <utility>

namespace vorne {

std::vector<InputEvent> Input::Take() {
  using Kind = InputEvent::Kind;
  // With both sets empty, the first event can't count as undoing anything, so each call takes at
  // least one event if there is one.
  _wentDown.reset();
  _wentUp.reset();

  auto event = _queue.begin();
  for (; event != _queue.end(); ++event) {
    const int key = static_cast<int>(event->key);
    // Whoever polls the keys would miss a change that is undone within the step, so that waits for the next.
    const bool undoes = (event->kind == Kind::KeyUp && _wentDown[key]) ||
                        (event->kind == Kind::KeyDown && _wentUp[key]) ||
                        (event->kind == Kind::FocusLost && _wentDown.any());
    if (undoes) break;

    switch (event->kind) {
      case Kind::KeyDown:
        // A repeated KeyDown for a held key is no new press.
        if (!_held[key]) _wentDown[key] = _held[key] = true;
        break;
      case Kind::KeyUp:
        if (_held[key]) _wentUp[key] = true;
        _held[key] = false;
        break;
      case Kind::PointerDown:
      case Kind::PointerMove:
        if (event->pointer != InputEvent::kMouse) _touches[event->pointer] = event->pressure;
        break;
      case Kind::PointerUp: _touches.erase(event->pointer); break;
      case Kind::FocusLost:
        // Held keys count as released, since their KeyUp may never arrive once the focus is gone.
        _wentUp |= std::exchange(_held, {});
        _touches.clear();
        break;
      case Kind::Wheel:
      case Kind::FocusGained: break;
    }
  }

  std::vector<InputEvent> taken(_queue.begin(), event);
  _queue.erase(_queue.begin(), event);
  return taken;
}

}  // namespace vorne
