#include "interface/hud/DigitRow.h"

#include "foundation/services/UtilFuncs.h"

namespace vorne {

void ShowDigits(int number, std::span<Image* const> slots, std::span<const Sprite* const> glyphs,
                float unitsX) {
  constexpr float kOverlap = 10;
  std::vector<int> digits = UtilFuncs::GetIntArray(number);
  if (digits.empty()) digits.push_back(0);

  float x = unitsX;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Node& slot = slots[i]->node();
    slot.SetActive(i < digits.size());
    if (!slot.IsActive()) continue;
    slots[i]->sprite = glyphs[digits[i]];
    slots[i]->SetNativeSize();
    slot.position.x = x;
    x -= slot.size.x - kOverlap;
  }
}

}  // namespace vorne
