#pragma once

#include "engine/core/Component.h"

namespace vorne {

class Image;
class Label;
class Slider;
struct Sprite;

/// The options panel. Its node must be shown when the scene loads: it applies the saved volumes and hides
/// itself. A change is heard at once and saved when the panel is left.
class OptionController : public Component {
 public:
  void SetBGMVolume(float volume);
  void SetSFXVolume(float volume);

  // Each switches between silence and full volume.
  void OnBGMButton();
  void OnSFXButton();
  void OnTutorialReplay();

  // For online services and pages. The game has none, so no button leads here.
  void OnAchievenemtOpen();
  void OnLeaderboardOpen() { OnAchievenemtOpen(); }
  void OnFansiteOpen() { OnAchievenemtOpen(); }
  void OnMoreGamesOpen() { OnAchievenemtOpen(); }
  void OnCreditOpen() {}
  void OnEulaButton() {}

  // Set by the scene.
  Slider* BGMSlider = nullptr;
  Slider* SFXSlider = nullptr;
  Image* _bgmSprite = nullptr;
  Image* _sfxSprite = nullptr;
  const Sprite* _bgmVolumeOn = nullptr;
  const Sprite* _bgmVolumeOff = nullptr;
  const Sprite* _sfxVolumeOn = nullptr;
  const Sprite* _sfxVolumeOff = nullptr;
  Label* _titleText = nullptr;
  Label* _tutorialReplay = nullptr;

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void SaveVolumes();
};

}  // namespace vorne
