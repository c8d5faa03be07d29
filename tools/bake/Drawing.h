#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vorne::bake {

/// Premultiplied ARGB, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool HasInk(int x, int y) const { return At(x, y) >> 24 > 1; }
};

/// One piece of a drawing, rendered alone. Places are the drawing's own, with y down.
struct Piece {
  std::string name;
  /// Empty where this skin lacks the piece.
  Bitmap bitmap;
  Rect frame;
  std::optional<Vec2> pivot;
  /// Nine-slice borders: left and top, right and bottom.
  Rect borders;
};

/// What the root of an SVG says about its sheets.
struct DrawingInfo {
  /// One empty name for a drawing without skins.
  std::vector<std::string> skins;
  bool resident = true;
  /// Texels per design pixel of a second, smaller bake of every sheet, for drawing far below the drawn size
  /// without shimmering edges; 0 for none. It is named "<drawing>_small".
  float small = 0;
};

DrawingInfo ReadDrawingInfo(const std::string& svg);
/// `scale`, when given, replaces the texels per design pixel of every piece.
std::vector<Piece> RenderPieces(const std::string& svg, const std::string& skin,
                                std::optional<float> scale = std::nullopt);

}  // namespace vorne::bake
