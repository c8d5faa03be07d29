/*
 * Turns text into colours, combines rectangles, and builds, inverts and applies affine maps; it
 * works on plain values and keeps no state.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace vorne {

Color Color::Parse(std::string_view text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  // The length is tested before the first character is read, so empty text is refused. The digits
  // must reach the end: "#12x456" stops at the x and fails.
  const bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     std::from_chars(text.data() + 1, end, value, 16).ptr == end;
  if (!valid) throw std::invalid_argument("not a colour: " + std::string(text));
  // "#ff800080" reads as 0xff800080; the shift leaves 0xff8000 for the colour, and the low byte,
  // 128, gives an alpha of about 0.5.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

Rect Rect::Intersection(Rect other) const {
  const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
  // Held to at least `low`, so rectangles that miss each other give zero size, not a negative one:
  // 0..1 and 3..4 give 3..3.
  return {low,
          {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
}

Rect Rect::Union(Rect other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 along = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
  return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

Transform Transform::Inverse() const {
  const float determinant = x.x * y.y - y.x * x.y;
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Transform inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
  // The origin is still zero here, so this product applies just the two axes. With a scale of 2
  // and an origin of (6, 0), the inverse's origin becomes (-3, 0).
  inverse.origin = -(inverse * origin);
  return inverse;
}

Rect Transform::Bounds(Rect rect) const {
  const Vec2 half = rect.Size() / 2.0f;
  // Absolute values add up the reach of both axes whatever their signs; a unit square turned by 45
  // degrees gets a box about 1.41 wide.
  const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y),
                   std::abs(x.y * half.x) + std::abs(y.y * half.y)};
  return Rect::Around(*this * rect.Centre(), reach * 2.0f);
}

}  // namespace vorne
