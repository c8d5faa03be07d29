/*
 * Follow turns presses and drags into a fraction of the width; value clamps it, moves the knob and
 * the fill, and then fires.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace vorne {

void Slider::value(float newValue) {
  _value = Clamp01(newValue);
  ShowValue();
  valueChanged.Fire(_value);
}

void Slider::OnAttach() {
  down.Subscribe(this, &Slider::Follow);
  drag.Subscribe(this, &Slider::Follow);
}

void Slider::Follow(const PointerEvent& event) {
  const float x = (ToDesignSpace(node()).Inverse() * event.position).x;
  const float picked = Clamp01((x - node().LocalRect().min.x) / node().size.x);
  // A finger that moves on past an end keeps picking the same value and fires nothing.
  if (picked != _value) value(picked);
}

void Slider::ShowValue() {
  if (knob) knob->position.x = node().LocalRect().At({_value, 0}).x;
  if (!fill) return;
  fill->fill = Image::Fill::FromLeft;
  fill->fillAmount(_value);
}

}  // namespace vorne
