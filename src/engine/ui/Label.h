#pragma once

#include <string>

#include "engine/render/Visual.h"
#include "engine/text/TextLayout.h"

namespace vorne {

/// Text in its node's rectangle. It understands the tags <color=...>, <size=...> and <i>.
/// A width or height of 0 sets no limit that way.
class Label : public Visual {
 public:
  explicit Label(std::string text = {}, TextStyle textStyle = {}, Color textColor = kWhite);
  ~Label() override;

  TextStyle style;
  Color color;
  /// Makes the node's rectangle follow the text whenever that is set: its height, or both ways. A wrapped text
  /// then breaks at `maxWidth`, if there is one.
  enum class Fit { None, Height, Both } fit = Fit::None;
  float maxWidth = 0;

  const std::string& text() const { return _text; }
  void text(std::string value);

  /// The size of the text as it is laid out. Works without drawing.
  Vec2 TextSize() const;
  /// The size that it has shrunk to, and whether even that is too large for the rectangle.
  float FittedSize() const;
  bool Overflows() const;

  void Draw(Painter& painter) const override;

 private:
  std::string _text;
};

}  // namespace vorne
