#pragma once

#include <string_view>

#include "engine/render/Painter.h"

namespace vorne {

/// Fills its node's rectangle with a sprite, nine-sliced if that has borders, or with plain colour if it has
/// none. It does not take the pointer.
class Image : public Visual {
 public:
  enum class Fill { Whole, FromLeft, FromRight };

  Image() = default;
  explicit Image(Color plain) : color(plain) {}
  /// A node that has no size yet takes the sprite's size and pivot.
  explicit Image(std::string_view spriteName);

  const Sprite* sprite = nullptr;
  Color color;
  Blend blend = Blend::Normal;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  Fill fill = Fill::Whole;

  float fillAmount() const { return _fillAmount; }
  void fillAmount(float amount) { _fillAmount = Clamp01(amount); }
  /// Gives the node the sprite's size.
  void SetNativeSize();

  void Draw(Painter& painter) const override;

 private:
  void OnAttach() override;

  float _fillAmount = 1;
};

}  // namespace vorne
