#pragma once

#include <map>
#include <string_view>

#include "engine/audio/Mixer.h"

namespace vorne {

/// Decodes nothing and plays nothing, but keeps count of what it was asked to play. Its loops last until
/// they are stopped; every other voice ends with the step.
class SilentMixer : public Mixer {
 public:
  AudioClipPtr Load(std::string name, const std::function<std::string()>& readOgg) override;
  Voice Start(const AudioClipPtr& clip, VoiceSettings settings) override;
  void Adjust(Voice voice, VoiceSettings settings) override;
  void Stop(Voice voice) override { _playing.erase(voice); }
  bool IsPlaying(Voice voice) const override { return _playing.contains(voice); }
  void Update() override;

  /// How often the clip has been started.
  int TimesPlayed(std::string_view clip) const;
  /// The settings of the clip's newest voice, or null if it is not sounding.
  const VoiceSettings* Sounding(std::string_view clip) const;

 private:
  struct Playing {
    AudioClipPtr clip;
    VoiceSettings settings;
  };

  std::map<Voice, Playing> _playing;
  std::map<std::string, int, std::less<>> _timesPlayed;
  std::uint64_t _voicesStarted = 0;
};

}  // namespace vorne
