#pragma once

#include <string_view>

#include "engine/render/Painter.h"

namespace vorne {

/// Draws a sprite at its own size, with its pivot on the node.
class SpriteRenderer : public Visual {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName);

  const Sprite* sprite = nullptr;
  Color color;
  Blend blend = Blend::Normal;

  /// In the node's units, before its scale.
  Vec2 SpriteSize() const { return sprite ? sprite->size * node().pixel() : Vec2(0); }
  void Draw(Painter& painter) const override;
};

}  // namespace vorne
