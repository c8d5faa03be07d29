#include "engine/ui/Image.h"

#include <array>

#include "engine/render/Assets.h"

namespace vorne {
namespace {

/// One band of a picture along an axis: where it goes, and which fractions of the sprite it shows.
struct Band {
  float from, to;
  float spriteFrom, spriteTo;

  /// The part of it that lies between `min` and `max`; it may be left with no length.
  Band Within(float min, float max) const {
    if (to <= from) return *this;
    const auto spriteAt = [&](float at) { return Lerp(spriteFrom, spriteTo, (at - from) / (to - from)); };
    return {std::max(from, min), std::min(to, max), spriteAt(min), spriteAt(max)};
  }
};

/// The two borders and the stretch between them. Borders shrink together where there is no room for both.
std::array<Band, 3> Slice(const Sprite& sprite, Rect area, int axis, float pixel) {
  const float low = sprite.borderMin[axis];
  const float high = sprite.borderMax[axis];
  const float scale = low + high > 0 ? std::min(pixel, area.Size()[axis] / (low + high)) : 0;
  const float at[] = {area.min[axis], area.min[axis] + low * scale, area.max[axis] - high * scale,
                      area.max[axis]};
  const float inner[] = {low / sprite.size[axis], 1 - high / sprite.size[axis]};
  return {{{at[0], at[1], 0, inner[0]}, {at[1], at[2], inner[0], inner[1]}, {at[2], at[3], inner[1], 1}}};
}

Rect FitInside(Rect area, Vec2 shape) {
  const Vec2 room = area.Size() / shape;
  return Rect::Around(area.Centre(), shape * std::min(room.x, room.y));
}

}  // namespace

Image::Image(std::string_view spriteName) : sprite(Assets::GetSprite(spriteName)) {}

void Image::OnAttach() {
  if (!sprite || node().size != Vec2(0)) return;
  SetNativeSize();
  node().pivot = sprite->pivot;
}

void Image::SetNativeSize() {
  if (sprite) node().size = sprite->size * node().pixel();
}

void Image::Draw(Painter& painter) const {
  if (color.a <= 0 || (sprite && !sprite->sheet)) return;
  const Rect area =
      sprite && preserveAspect ? FitInside(node().LocalRect(), sprite->size) : node().LocalRect();
  const Rect shown = area.Part(
      {{fill == Fill::FromRight ? 1 - _fillAmount : 0, 0}, {fill == Fill::FromLeft ? _fillAmount : 1, 1}});
  if (!sprite) return painter.DrawQuad(0, shown, kUnitRect, color, blend);
  if (fill == Fill::Whole && sprite->borderMin + sprite->borderMax == Vec2(0))
    return painter.DrawSprite(*sprite, area, color, blend);

  const TextureId texture = painter.TextureOf(*sprite->sheet);
  for (const Band& y : Slice(*sprite, area, 1, node().pixel())) {
    for (const Band& column : Slice(*sprite, area, 0, node().pixel())) {
      const Band x = column.Within(shown.min.x, shown.max.x);
      if (x.to <= x.from || y.to <= y.from) continue;
      const Rect uv = sprite->uv.Part({{x.spriteFrom, y.spriteFrom}, {x.spriteTo, y.spriteTo}});
      painter.DrawQuad(texture, {{x.from, y.from}, {x.to, y.to}}, uv, color, blend);
    }
  }
}

}  // namespace vorne
