/*
 * Tracks voices in a map without making a sound. Start adds an entry and raises the clip's count,
 * which stays when the voice ends. Stop and Update remove entries, and a voice counts as playing
 * for as long as it has one.
 */
#include "engine/audio/SilentMixer.h"

namespace vorne {

AudioClipPtr SilentMixer::Load(std::string name, const std::function<std::string()>&) {
  return std::make_shared<AudioClip>(std::move(name));
}

Voice SilentMixer::Start(const AudioClipPtr& clip, VoiceSettings settings) {
  ++_timesPlayed[clip->Name()];
  // Incremented before use, so the first voice is 1 and differs from None, which is 0.
  const Voice voice{++_voicesStarted};
  _playing.emplace(voice, Playing{clip, settings});
  return voice;
}

void SilentMixer::Adjust(Voice voice, VoiceSettings settings) {
  if (const auto found = _playing.find(voice); found != _playing.end()) found->second.settings = settings;
}

void SilentMixer::Update() {
  std::erase_if(_playing, [](const auto& entry) { return !entry.second.settings.loop; });
}

int SilentMixer::TimesPlayed(std::string_view clip) const {
  const auto found = _timesPlayed.find(clip);
  return found == _timesPlayed.end() ? 0 : found->second;
}

const VoiceSettings* SilentMixer::Sounding(std::string_view clip) const {
  // Later voices have higher numbers, so walking the map backwards meets the newest first.
  for (auto entry = _playing.rbegin(); entry != _playing.rend(); ++entry)
    if (entry->second.clip->Name() == clip) return &entry->second.settings;
  return nullptr;
}

}  // namespace vorne
