#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vorne {

class Typeface;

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

/// A text broken into lines. Lengths are design pixels, so it is the same at every resolution.
struct TextLayout {
  struct Glyph {
    Typeface* face = nullptr;
    char32_t code = 0;
    float size = 0;
    /// From the start of its line.
    float x = 0;
    std::optional<Color> color;
    bool italic = false;
  };
  struct Line {
    /// Without the spaces.
    std::vector<Glyph> glyphs;
    float width = 0;
    /// Down from the top of the text.
    float baseline = 0;
    /// Which characters of the text, tags left out, it is made of, spaces and line breaks included.
    std::size_t first = 0;
    std::size_t count = 0;
  };

  std::vector<Line> lines;
  Vec2 size{0, 0};
  /// The style's size, or what that has shrunk to.
  float fittedSize = 0;
  /// Even at the smallest size it sticks out of the box, or a word had to be cut in two.
  bool overflows = false;
};

/// A side of `box` that is 0 sets no limit.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box);

}  // namespace vorne
