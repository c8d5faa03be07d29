/*
 * Picks a line for an occasion and shows it for three seconds. The bubble stays transparent until
 * Fit has sized it to the new text, so the player never sees it in the old line's size.
 */
#include "interface/hud/TextBoxManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/text/LocalText.h"

namespace vorne {

void TextBoxManager::Talk(int key) {
  /// How many lines are drawn from, by TT_TYPE.
  constexpr int kLines[] = {3, 3, 2, 3, 5};
  const int line = key >= 0 && key < std::ssize(kLines) ? CosmeticRandom().Int(0, kLines[key]) : 0;
  InitTextBox(Data()._talkData.at(key).at(line));
}

void TextBoxManager::InitTextBox(const std::string& text) {
  constexpr float kShownSeconds = 3;
  // Without this, a line that comes two seconds after another would vanish after one second.
  _hide.Stop();
  _hide = After(kShownSeconds, [this] { _textBox->SetActive(false); });

  _textBox->SetActive(true);
  _textBoxImg->color = _text->color = kWhite.WithAlpha(0);
  _text->text(LocalText(text));
  StartRoutine(Fit());
}

Vec2& TextBoxManager::_textBoxRectSize() const { return _textBoxImg->node().size; }
Vec2 TextBoxManager::_textRectSize() const { return _text->node().size; }

Routine TextBoxManager::Fit() {
  // Gives the text's rectangle a frame to follow the new words before it is measured.
  co_await EndOfFrame{};
  _textBoxRectSize() = _textRectSize() + kPadding;
  co_await EndOfFrame{};
  _textBoxImg->color = _text->color = kWhite;
}

}  // namespace vorne
