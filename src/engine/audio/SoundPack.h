#pragma once

#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace vorne {

/// An open zip file of `<name>.ogg` clips. Destroying it unloads the pack; its clips stay usable.
class SoundPack {
 public:
  /// Throws if the file is missing or is no pack.
  explicit SoundPack(const std::filesystem::path& file);
  ~SoundPack();
  SoundPack(const SoundPack&) = delete;
  SoundPack& operator=(const SoundPack&) = delete;

  /// Loads a clip for the platform's mixer. Null if the pack has none of that name; throws if it is broken.
  AudioClipPtr Load(const std::string& name) const;

 private:
  std::string _mountPoint;
};

}  // namespace vorne
