#include "interface/hud/TextBoxManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/text/LocalText.h"

namespace vorne {

void TextBoxManager::InitTextBox(const std::string& text) {
  constexpr float kShownSeconds = 3;
  _hide.Stop();
  _hide = After(kShownSeconds, [this] { _textBox->SetActive(false); });

  _textBox->SetActive(true);
  _textBoxImg->color = _text->color = kWhite.WithAlpha(0);
  _text->text(LocalText(text));
  StartRoutine(Fit());
}

Routine TextBoxManager::Fit() {
  co_await EndOfFrame{};
  _textBoxImg->node().size = _text->node().size + kPadding;
  co_await EndOfFrame{};
  _textBoxImg->color = _text->color = kWhite;
}

}  // namespace vorne
