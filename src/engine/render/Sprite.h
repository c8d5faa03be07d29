#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vorne {

struct Sheet;

/// One picture of a sheet. Lengths are design pixels.
struct Sprite {
  /// Without the sheet's name.
  std::string name;
  /// Null in the stand-in for a missing sprite, which draws nothing.
  const Sheet* sheet = nullptr;
  /// `min` is the picture's bottom left corner.
  Rect uv;
  Vec2 size{0, 0};
  /// As fractions, from the bottom left.
  Vec2 pivot{0.5f, 0.5f};
  /// Where its top left corner was in the drawing, whose y points down.
  Vec2 drawnAt{0, 0};
  /// Nine-slice borders: left and bottom, right and top.
  Vec2 borderMin{0, 0}, borderMax{0, 0};
  /// For a large picture, the parts that are not clear, as fractions. Filling pixels is what drawing costs.
  std::vector<Rect> inked;

  /// Its rectangle with the pivot at the origin.
  Rect Bounds() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
};

/// The pieces of one drawing in one skin, on one texture.
struct Sheet {
  std::string name;
  bool resident = true;
  std::map<std::string, Sprite, std::less<>> sprites;

  const Sprite* Find(std::string_view sprite) const {
    const auto found = sprites.find(sprite);
    return found == sprites.end() ? nullptr : &found->second;
  }
};

/// What a material shows: a whole skin, or one picture. Empty means the pieces as they were drawn.
struct Texture {
  Texture() = default;
  Texture(const Sheet* sheet) : skin(sheet) {}
  Texture(const Sprite* picture) : sprite(picture) {}
  bool operator==(const Texture&) const = default;

  const Sheet* skin = nullptr;
  const Sprite* sprite = nullptr;
};

struct Material {
  std::string name;
  Texture mainTexture;
  /// Multiplies the colours; white is neutral.
  Color _TintColor;
};

}  // namespace vorne
