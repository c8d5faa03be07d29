/*
 * Holds one main voice and a list of one-shot voices on a shared mixer. The setters store the new
 * value first and then push it to the voices already started, so sounds begun later and sounds
 * under way get the same volume and pitch.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace vorne {

AudioSource::AudioSource() : _mixer(Platform::Get().Audio()) {}

void AudioSource::Loop(bool loop) {
  _settings.loop = loop;
  ApplySettings();
}

void AudioSource::Volume(float volume) {
  _settings.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::Pitch(float pitch) {
  _settings.pitch = pitch;
  ApplySettings();
}

void AudioSource::Play() {
  _mixer->Stop(_voice);
  // Without a clip the field falls back to None, so it no longer names the stopped voice.
  _voice = _clip ? _mixer->Start(_clip, _settings) : Voice::None;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
  if (!clip) return;
  // Ended voices are dropped here, which keeps the list from growing with each sound played.
  std::erase_if(_oneShots, [this](Voice voice) { return !_mixer->IsPlaying(voice); });
  _oneShots.push_back(_mixer->Start(clip, OneShotSettings()));
}

void AudioSource::Stop() {
  _mixer->Stop(_voice);
  for (const Voice voice : _oneShots) _mixer->Stop(voice);
  _oneShots.clear();
}

void AudioSource::ApplySettings() {
  _mixer->Adjust(_voice, _settings);
  for (const Voice voice : _oneShots) _mixer->Adjust(voice, OneShotSettings());
}

}  // namespace vorne
