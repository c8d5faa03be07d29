#pragma once

#include "engine/ui/PointerTarget.h"

namespace vorne {

class Image;

/// A value from 0 to 1, set by pressing or dragging along its node's width.
class Slider : public PointerTarget {
 public:
  /// Children that show the value; either may be null.
  Node* knob = nullptr;
  Image* fill = nullptr;

  float value() const { return _value; }
  /// Fires `valueChanged`, also when the value stays the same.
  void value(float newValue);
  Signal<float> valueChanged;

 private:
  void OnAttach() override;
  void OnShow() override { ShowValue(); }
  void Follow(const PointerEvent& event);
  void ShowValue();

  float _value = 0;
};

}  // namespace vorne
