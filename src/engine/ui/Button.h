#pragma once

#include "engine/ui/PointerTarget.h"

namespace vorne {

/// A pointer target that looks pressed while it is: what is drawn on and below its node darkens and sinks a
/// little.
class Button : public PointerTarget {
 public:
  bool IsPressed() const { return _presses > 0; }
  /// Drops the pressed look until the next press.
  void Release() { _presses = 0; }

 private:
  void OnAttach() override {
    down.Subscribe(this, [this](const PointerEvent&) { ++_presses; });
    up.Subscribe(this, [this](const PointerEvent&) { _presses = std::max(0, _presses - 1); });
  }

  int _presses = 0;
};

}  // namespace vorne
