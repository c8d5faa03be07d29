#pragma once

#include <string>

#include "engine/core/Node.h"

namespace vorne {

class Image;
class Label;

/// The gunner's speech bubble, which wraps itself around each line.
class TextBoxManager : public Component {
 public:
  /// How much larger than its text the bubble is.
  static constexpr Vec2 kPadding{43.66f, 41.28f};

  /// Says one of an occasion's lines, at random. `key` is a TT_TYPE.
  void Talk(int key);
  /// `text` is a text key.
  void InitTextBox(const std::string& text);

  Node* _textBox = nullptr;
  Image* _textBoxImg = nullptr;
  /// Its rectangle must follow its text.
  Label* _text = nullptr;

 private:
  Routine Fit();
  Vec2& _textBoxRectSize() const;
  Vec2 _textRectSize() const;

  Routine _hide;
};

}  // namespace vorne
