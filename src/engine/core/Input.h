#pragma once

#include <bitset>
#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace vorne {

/// The keys that the game listens to.
enum class Key { Escape, A, D, K, Z, Count };

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, FocusLost, FocusGained };
  /// The mouse. Fingers have other numbers.
  static constexpr int kMouse = 0;

  Kind kind = Kind::PointerMove;
  int pointer = kMouse;
  /// In pixels of the game's screen, from its top left corner.
  Vec2 position{0, 0};
  float pressure = 1;
  /// Notches, positive away from the player.
  float wheel = 0;
  Key key = Key::Escape;
};

/// What the player does. Events posted between steps take effect in the next one.
class Input {
 public:
  void Post(const InputEvent& event) { _queue.push_back(event); }

  bool WentDown(Key key) const { return _wentDown[static_cast<int>(key)]; }
  bool WentUp(Key key) const { return _wentUp[static_cast<int>(key)]; }
  /// The pressure of each finger on the screen, by pointer.
  const std::map<int, float>& Touches() const { return _touches; }

  /// Begins a step: updates the keys and touches, and hands over the events for the widgets.
  std::vector<InputEvent> Take();

 private:
  using Keys = std::bitset<static_cast<int>(Key::Count)>;

  std::vector<InputEvent> _queue;
  Keys _held, _wentDown, _wentUp;
  std::map<int, float> _touches;
};

}  // namespace vorne
