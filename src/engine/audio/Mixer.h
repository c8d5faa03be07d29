#pragma once

#include <cstdint>
#include <functional>

#include "engine/audio/AudioClip.h"

namespace vorne {

/// One sounding of a clip. A voice that has ended may still be asked about; None never sounds.
enum class Voice : std::uint64_t { None };

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

/// The back end of all sound. The game plays through AudioSource.
class Mixer {
 public:
  virtual ~Mixer() = default;

  /// `readOgg` gives the clip's file, and is only called if the samples are needed. Throws if it is broken.
  virtual AudioClipPtr Load(std::string name, const std::function<std::string()>& readOgg) = 0;

  virtual Voice Start(const AudioClipPtr& clip, VoiceSettings settings) = 0;
  virtual void Adjust(Voice voice, VoiceSettings settings) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;

  /// Called after every step. A clip that is started twice between two calls sounds once: twin copies
  /// would only make it louder.
  virtual void Update() = 0;
};

}  // namespace vorne
