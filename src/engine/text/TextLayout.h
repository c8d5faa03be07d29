#pragma once

#include "engine/core/Math.h"

namespace vorne {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  /// In design pixels.
  float size = 24;
  bool bold = true;
  /// The width of the outline; 0 for none.
  float outline = 0;
  Color outlineColor = Color::Hex(0x0b0c16);
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Breaks lines at the box's width.
  bool wrap = false;
  /// A text too large for its box shrinks, but no further than this.
  float minSize = 13;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace vorne
