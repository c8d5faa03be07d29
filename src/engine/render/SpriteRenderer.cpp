/*
 * Looks its sprite up by name at construction, and draws it by scaling the pivot-centred bounds
 * with the node's pixel size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Assets.h"

namespace vorne {

SpriteRenderer::SpriteRenderer(std::string_view spriteName) : sprite(Assets::GetSprite(spriteName)) {}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Rect bounds = sprite->Bounds();
  painter.DrawSprite(*sprite, {bounds.min * node().pixel(), bounds.max * node().pixel()}, color, blend);
}

}  // namespace vorne
