/*
 * Turns sprites, quads and meshes into the vertices, indices and batches of a DrawList. Begin sets
 * the transform, clip and shade for one placement, so it has to come before that placement's
 * drawing. Sprite calls end in DrawQuad and quads in DrawMesh, which alone appends to the list.
 */
#include "engine/render/Painter.h"

#include "engine/render/SceneRenderer.h"

namespace vorne {

Painter::Painter(SceneRenderer& renderer, DrawList& list, const Transform& toTarget)
    : _renderer(renderer),
      _list(list),
      _toTarget(toTarget),
      _viewport(toTarget.Bounds(Rect::Around({0, 0}, kDesignSize))) {}

void Painter::Begin(const Placement& placement) {
  // The rightmost acts first: node to design space, then the squeeze, which is given in design
  // space, then to the target's pixels.
  transform = _toTarget * placement.squeeze * placement.transform;
  // A placement's clip is in design space too. Starting from the viewport keeps drawing off the
  // bars around it.
  _clip = placement.clip ? _viewport.Intersection(_toTarget.Bounds(*placement.clip)) : _viewport;
  _shade = {placement.brightness, placement.brightness, placement.brightness, placement.opacity};
}

void Painter::Clip(Rect area) { _clip = _clip.Intersection(transform.Bounds(area)); }

TextureId Painter::TextureOf(const Sheet& sheet) const { return _renderer.TextureOf(sheet); }

void Painter::DrawSprite(const Sprite& sprite, Rect area, Color color, Blend blend) {
  if (sprite.inked.empty()) return DrawSpritePart(sprite, area, kUnitRect, color, blend);
  // The same fractions cut both the area and the uv, so the pieces lie exactly where the whole
  // picture would have them.
  for (const Rect& part : sprite.inked) DrawSpritePart(sprite, area.Part(part), part, color, blend);
}

void Painter::DrawSpritePart(const Sprite& sprite, Rect area, Rect part, Color color, Blend blend) {
  if (sprite.sheet) DrawQuad(TextureOf(*sprite.sheet), area, sprite.uv.Part(part), color, blend);
}

void Painter::DrawQuad(TextureId texture, Rect area, Rect uv, Color color, Blend blend) {
  if (!transform.Bounds(area).Overlaps(_clip)) return;
  const Corner corners[] = {{area.min, uv.min},
                            {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                            {area.max, uv.max},
                            {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
  static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  DrawMesh(texture, corners, kIndices, color, blend);
}

void Painter::DrawMesh(TextureId texture, std::span<const Corner> corners, std::span<const int> indices,
                       Color color, Blend blend) {
  color = color * _shade;
  if (ChannelByte(color.a) == 0 || _clip.Size().x <= 0 || _clip.Size().y <= 0) return;

  // A batch goes on while texture and clip stay the same. The blend need not split it, since it is
  // carried in the vertices' alpha.
  if (_list.batches.empty() || _list.batches.back().texture != texture ||
      _list.batches.back().clip != _clip) {
    _list.batches.push_back({.texture = texture,
                             .clip = _clip,
                             .firstVertex = static_cast<int>(_list.vertices.size()),
                             .firstIndex = static_cast<int>(_list.indices.size())});
  }
  DrawList::Batch& batch = _list.batches.back();
  // Indices count from the batch's first vertex, so a second quad in a batch becomes 4, 5, 6, 4,
  // 6, 7. This relies on vertexCount growing only after the loop.
  for (const int index : indices) _list.indices.push_back(batch.vertexCount + index);

  const float alpha = Clamp01(color.a);
  // Colours are stored multiplied by alpha: red 1 at alpha 0.5 is stored as 0.5. Additive stores
  // alpha 0, which under premultiplied blending leaves the background whole beneath the added
  // light.
  Vertex vertex{.color = {ChannelByte(color.r * alpha), ChannelByte(color.g * alpha),
                          ChannelByte(color.b * alpha), ChannelByte(blend == Blend::Additive ? 0 : alpha)}};
  for (const Corner& corner : corners) {
    vertex.position = transform * corner.position;
    vertex.uv = corner.uv;
    _list.vertices.push_back(vertex);
  }
  batch.vertexCount += static_cast<int>(corners.size());
  batch.indexCount += static_cast<int>(indices.size());
}

}  // namespace vorne
