#pragma once

#include <vector>

#include "engine/audio/Mixer.h"

namespace vorne {

/// Plays its own clip, and any number of one-shots over it, on the platform's mixer. The time scale does
/// not touch sound. It falls silent when it is destroyed.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource() { Stop(); }
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  /// What the next Play starts.
  const AudioClipPtr& Clip() const { return _clip; }
  void Clip(AudioClipPtr clip) { _clip = std::move(clip); }

  bool Loop() const { return _settings.loop; }
  void Loop(bool loop);
  /// From 0 to 1. Volume and pitch also apply to whatever is already sounding.
  float Volume() const { return _settings.volume; }
  void Volume(float volume);
  float Pitch() const { return _settings.pitch; }
  void Pitch(float pitch);

  /// Starts the clip from its beginning, in place of the one that was playing.
  void Play();
  void PlayOneShot(const AudioClipPtr& clip);
  /// Ends the clip and the one-shots.
  void Stop();
  /// Whether the source's own clip is sounding.
  bool IsPlaying() const { return _mixer->IsPlaying(_voice); }

 private:
  VoiceSettings OneShotSettings() const { return {_settings.volume, _settings.pitch, false}; }
  void ApplySettings();

  std::shared_ptr<Mixer> _mixer;
  AudioClipPtr _clip;
  VoiceSettings _settings;
  Voice _voice = Voice::None;
  std::vector<Voice> _oneShots;
};

}  // namespace vorne
