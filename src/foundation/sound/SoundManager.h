#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "foundation/services/Singleton.h"

namespace vorne {

class SoundPack;

/// Plays music ("BGM_...") and effects ("SFX_...") by name. Asking for a name that was not loaded throws.
class SoundManager : public Singleton<SoundManager> {
 public:
  /// Throws, naming the file, unless the sound list is good and its pack is there.
  static void RequirePack();
  /// Loads every clip of the sound list, or stops at the first that it cannot.
  Routine Init();
  /// Why it stopped, if it did.
  const std::optional<std::string>& Failure() const { return _failure; }

  void PlaySFXSound(std::string_view id);
  void PlayBGMSound(std::string_view id);
  void PlayBGMSoundOnce(std::string_view id);
  /// Loops an effect, such as the rain.
  void PlayBGMSFXSound(std::string_view id);
  void StopBGMSFXSound() { _BGMSFX_Source.Stop(); }

  // A bool switches between the saved volume and silence; a number is the volume itself. Neither is saved.
  void SetVolBGMSound(bool enable);
  void SetVolBGMSound(float value) { _BGM_Source.Volume(value); }
  float GetVolBGMSound() const { return _BGM_Source.Volume(); }
  void SetVolSFXSound(bool enable);
  void SetVolSFXSound(int value) { SetEffectsVolume(static_cast<float>(value)); }
  /// Of one-shots and the looping effect alike.
  void SetEffectsVolume(float volume);
  void IncreasePitchBGM();

  // Holding the guard makes no sound of its own.
  void PlayGuardSound() {}
  void StopGuardSound() {}

  /// The sound list, from the asset folder. The pack that it names lies beside it.
  static constexpr const char* _soundData = "sounds/SoundList.json";
  AudioSource _SFX_Source;
  AudioSource _BGM_Source;
  AudioSource _BGMSFX_Source;
  float _sfxVolumeBalance = 1;

 private:
  using Clips = std::map<std::string, AudioClipPtr, std::less<>>;

  void OnCreate() override { ReplaceInstance(); }
  void OnStart() override;
  Routine SoundLoad(const SoundPack* pack, std::string name);

  // What the two switches were last set to.
  bool _SFXState = false;
  bool _BGMState = false;
  Clips _BGM_Sound;
  Clips _SFX_Sound;
  std::optional<std::string> _failure;
};

inline void PlaySFX(std::string_view id) { SoundManager::Instance()->PlaySFXSound(id); }

}  // namespace vorne
