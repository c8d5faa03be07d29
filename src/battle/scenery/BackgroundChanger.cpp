/*
 * Dresses the scene by theme number and keeps the sky moving. ImageChange uses the number as an
 * index into every by-theme list, so all of them must share one order. SkyMover runs beside it
 * from the start and changes nothing but the sky's x.
 */
#include "battle/scenery/BackgroundChanger.h"

#include "battle/flow/GameManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

constexpr int kRainyTheme = 2;

}  // namespace

void BackgroundChanger::ImageChange(int stage) {
  const int theme = stage == kCurrentTheme ? Game().GetStageTheme() : stage;
  if (theme == kRainyTheme) {
    SoundManager::Instance()->PlayBGMSFXSound("SFX_rain");
  } else {
    SoundManager::Instance()->StopBGMSFXSound();
  }
  _frontSky->SetActive(theme == kLastTheme);
  for (SpriteRenderer* tile : _sky) tile->sprite = _useSkyImgs.at(theme);
  for (int each = 0; each < std::ssize(_bgEffect); ++each) _bgEffect[each]->SetActive(each == theme);
  _skyBackground->sprite = _useBackgroundImgs.at(theme);
  _fog->color = _fogColors.at(theme);
}

/// The rain is the sound service's, and would go on falling on the title screen.
void BackgroundChanger::OnDestroy() {
  // An instance that never claimed the singleton must not silence the rain of the one that did.
  if (Instance() == this && SoundManager::Instance()) SoundManager::Instance()->StopBGMSFXSound();
}

Routine BackgroundChanger::SkyMover() {
  const float home = _skyObj->position.x;
  for (float moved = 0;;) {
    co_await EndOfFrame{};
    // The wrap keeps the overshoot: 31 units moved plus 0.2 gives 31.2, which becomes 0.11, not 0.
    moved = std::fmod(moved + _speed * Time::Delta(), kSkyLoop);
    _skyObj->position.x = home - moved;
  }
}

}  // namespace vorne
