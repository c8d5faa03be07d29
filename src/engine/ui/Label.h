#pragma once

#include <string>

#include "engine/render/Visual.h"
#include "engine/text/KeyedText.h"
#include "engine/text/TextLayout.h"

namespace vorne {

/// Text in its node's rectangle. It understands the tags <color=...>, <size=...> and <i>.
/// A width or height of 0 sets no limit that way.
class Label : public Visual {
 public:
  explicit Label(KeyedText text = {}, TextStyle textStyle = {}, Color textColor = kWhite);

  TextStyle style;
  Color color;
  /// Makes the node's rectangle follow the text whenever that is set: its height, or both ways. A wrapped
  /// text then breaks at `maxWidth`, if there is one.
  enum class Fit { None, Height, Both } fit = Fit::None;
  float maxWidth = 0;

  const KeyedText& text() const { return _text; }
  /// The key that the text was looked up by; empty for one that was not.
  const std::string& textKey() const { return _text.key; }
  void text(KeyedText value);

  /// The size of the text as it is laid out. Works without drawing.
  Vec2 TextSize() const;
  /// The size that it has shrunk to, and whether even that is too large for the rectangle.
  float FittedSize() const;
  bool Overflows() const;
  /// The text broken into lines, as it is drawn.
  const TextLayout& Layout() const;

  void Draw(Painter& painter) const override;

  /// The limits of the layout, in design pixels.
  Vec2 Box() const;

 private:
  float RenderScaleFor(float scale) const;

  KeyedText _text;

  // The last layout, and what it was made for.
  mutable std::optional<TextLayout> _layout;
  mutable TextStyle _layoutStyle;
  mutable Vec2 _layoutBox{0, 0};
  // Real pixels for each design pixel: in the last frame, and of the glyphs that it was drawn with.
  mutable float _lastScale = 0;
  mutable float _renderScale = 0;
};

}  // namespace vorne
