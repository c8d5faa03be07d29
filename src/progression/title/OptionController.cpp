#include "progression/title/OptionController.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"

namespace vorne {
namespace {

void Toggle(Slider& slider) {
  PlaySFX("SFX_bt_ok");
  slider.value(slider.value() == 0 ? 1 : 0);
}

}  // namespace

void OptionController::OnCreate() {
  _titleText->text(LocalText("TEXT_OPTION_TITLE"));
  _tutorialReplay->text(LocalText("TEXT_OPTION_TUTORIAL"));
  BGMSlider->valueChanged.Subscribe(this, &OptionController::SetBGMVolume);
  SFXSlider->valueChanged.Subscribe(this, &OptionController::SetSFXVolume);
  BGMSlider->value(Data().BGMVolume());
  SFXSlider->value(Data().SFXVolume());
  node().SetActive(false);
}

void OptionController::OnShow() { Popups().Push(node()); }

// The close button, the back key, a tutorial replay and a window closed over the panel all hide it (a
// destroyed node is hidden first): whichever way, the volumes that the sliders show are the ones kept.
void OptionController::OnHide() { SaveVolumes(); }

void OptionController::SaveVolumes() {
  DataManager* data = DataManager::Instance();
  if (!data) return;
  if (data->BGMVolume() != BGMSlider->value()) data->BGMVolume(BGMSlider->value());
  if (data->SFXVolume() != SFXSlider->value()) data->SFXVolume(SFXSlider->value());
}

void OptionController::SetBGMVolume(float volume) {
  _bgmSprite->sprite = volume == 0 ? _bgmVolumeOff : _bgmVolumeOn;
  SoundManager::Instance()->SetVolBGMSound(volume);
}

void OptionController::SetSFXVolume(float volume) {
  _sfxSprite->sprite = volume == 0 ? _sfxVolumeOff : _sfxVolumeOn;
  SoundManager::Instance()->SetEffectsVolume(volume);
}

void OptionController::OnBGMButton() { Toggle(*BGMSlider); }

void OptionController::OnSFXButton() { Toggle(*SFXSlider); }

void OptionController::OnTutorialReplay() {
  // The title's thunder would otherwise roll on through the run.
  SoundManager::Instance()->StopBGMSFXSound();
  Data()._replayTutorial = true;
  World::Get().LoadScene(kBattleScene);
}

void OptionController::OnAchievenemtOpen() { PlaySFX("SFX_bt_ok"); }

}  // namespace vorne
