#include "interface/hud/DamagedScreenEffect.h"

#include "foundation/services/UtilFuncs.h"

namespace vorne {

void DamagedScreenEffect::Damaged() {
  constexpr float kFadeSeconds = 0.3f;
  if (std::ranges::any_of(_damagedEffect, [](const Image* image) { return image->color.a != 0; })) return;
  for (Image* image : _damagedEffect) {
    image->color = kWhite;
    StartRoutine(UtilFuncs::ImageFadeTo(image, 0, kFadeSeconds));
  }
}

}  // namespace vorne
