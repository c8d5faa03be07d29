#pragma once

#include <span>

#include "engine/platform/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace vorne {

class SceneRenderer;

enum class Blend { Normal, Additive };

/// Collects one visual's triangles. Coordinates are the node's own.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  /// `toTarget` leads from design space to the target's pixels.
  Painter(SceneRenderer& renderer, DrawList& list, const Transform& toTarget);
  void Begin(const Placement& placement);

  /// Stretches the sprite, or the `part` of it given as fractions, over `area`.
  void DrawSprite(const Sprite& sprite, Rect area, Color color, Blend blend = Blend::Normal);
  void DrawSpritePart(const Sprite& sprite, Rect area, Rect part, Color color, Blend blend = Blend::Normal);
  /// `uv.min` goes to `area.min`. Texture 0 fills with plain colour.
  void DrawQuad(TextureId texture, Rect area, Rect uv, Color color, Blend blend = Blend::Normal);
  void DrawMesh(TextureId texture, std::span<const Corner> corners, std::span<const int> indices, Color color,
                Blend blend = Blend::Normal);

  /// From the node's space to the target's pixels. Replace it to draw in another space.
  Transform transform;
  /// Narrows the clip, for the rest of this visual, to a rectangle of the current space.
  void Clip(Rect area);
  /// How many real pixels one unit of the current space covers.
  float PixelsPerUnit() const { return Length(transform.y); }

  TextureId TextureOf(const Sheet& sheet) const;
  SceneRenderer& renderer() const { return _renderer; }

 private:
  SceneRenderer& _renderer;
  DrawList& _list;
  Transform _toTarget;
  Rect _viewport;
  Rect _clip;
  Color _shade;
};

}  // namespace vorne
