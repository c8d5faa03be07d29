/*
 * Loads the game's sounds from one pack and plays them through separate sources for music, single
 * effects and looping effects. Init reads the list of names and has SoundLoad put each clip into
 * the map for its kind. The play methods look their ids up in those maps, so they need the loading
 * to be done. A sound that fails to load leaves its message in _failure, while an unknown id
 * throws.
 */
#include "foundation/sound/SoundManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/SoundPack.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/TableValue.h"

namespace vorne {
namespace {

constexpr float kPitchStep = 0.02f;

struct SoundList {
  std::filesystem::path pack;
  std::vector<std::string> names;
};

SoundList ReadSoundList() {
  const std::filesystem::path file = Platform::Get().AssetFolder() / SoundManager::_soundData;
  const std::string text = Files::ReadOrThrow(file);
  try {
    const TableValue list = TableValue::Parse(text);
    const std::vector<std::string> names = list["Data"].Texts();
    if (names.empty()) throw std::runtime_error("it names no sound");
    // The clips are kept by name, so a second entry would only replace the first.
    for (const std::string& name : names)
      if (std::ranges::count(names, name) > 1) throw std::runtime_error(name + " is listed twice");
    // The pack's path counts from the folder of the list.
    return {file.parent_path() / list["BundleAssetName"].Text(), names};
  } catch (const std::runtime_error& error) {
    // Puts the file's path before the message, so that whoever reads it knows which list to look
    // at.
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

// Looks in the one map it is given, so an effect's id is not found among the music. The reference
// is into that map and ends with its entry.
const AudioClipPtr& ClipOf(const auto& clips, std::string_view id) {
  const auto found = clips.find(id);
  if (found == clips.end())
    throw std::runtime_error("there is no sound \"" + std::string(id) + "\" of that kind");
  return found->second;
}

void Play(AudioSource& source, const AudioClipPtr& clip, bool loop) {
  source.Loop(loop);
  source.Clip(clip);
  source.Play();
}

}  // namespace

// Building the pack is the whole check. Nothing is kept, and what is thrown goes to the caller.
void SoundManager::RequirePack() { const SoundPack pack(ReadSoundList().pack); }

void SoundManager::OnStart() {
  SetVolBGMSound(true);
  SetVolSFXSound(true);
}

Routine SoundManager::Init() {
  _BGM_Sound.clear();
  _SFX_Sound.clear();
  const SoundList list = ReadSoundList();
  {
    // SoundLoad gets a plain pointer to this pack, so each load must be awaited before the block
    // ends.
    const SoundPack pack(list.pack);
    for (const std::string& name : list.names) {
      const Routine load = SoundLoad(&pack, name);
      co_await load;
      // SoundLoad turns a runtime error into text, so only this test stops the loading at the
      // first failure.
      if (_failure) co_return;
    }
  }
  co_await NextFrame{};
}

Routine SoundManager::SoundLoad(const SoundPack* pack, std::string name) {
  // The part before the first underscore decides, so "SFX_Hit" would be an effect. Any other
  // beginning counts as music.
  const bool isEffect = name.substr(0, name.find('_')) == "SFX";
  try {
    AudioClipPtr clip = pack->Load(name);
    if (!clip) throw std::runtime_error("it is not in the sound pack");
    (isEffect ? _SFX_Sound : _BGM_Sound)[name] = std::move(clip);
  } catch (const std::runtime_error& error) {
    _failure = "the sound " + name + ": " + error.what();
  }
  // Only music takes long enough to load to be worth a frame of the splash.
  if (!isEffect) co_await NextFrame{};
}

void SoundManager::PlaySFXSound(std::string_view id) { _SFX_Source.PlayOneShot(ClipOf(_SFX_Sound, id)); }

void SoundManager::PlayBGMSound(std::string_view id) { Play(_BGM_Source, ClipOf(_BGM_Sound, id), true); }

void SoundManager::PlayBGMSoundOnce(std::string_view id) { Play(_BGM_Source, ClipOf(_BGM_Sound, id), false); }

void SoundManager::PlayBGMSFXSound(std::string_view id) {
  // An effect from the same map, but looped on a source of its own, so that it leaves the music's
  // clip in place.
  Play(_BGMSFX_Source, ClipOf(_SFX_Sound, id), true);
}

void SoundManager::SetVolBGMSound(bool enable) {
  _BGMState = enable;
  // Switching off sets the volume to 0 and does not stop the source. Switching on reads the stored
  // volume afresh.
  _BGM_Source.Volume(enable ? Data().BGMVolume() : 0);
}

void SoundManager::SetVolSFXSound(bool enable) {
  _SFXState = enable;
  SetEffectsVolume(enable ? Data().SFXVolume() * _sfxVolumeBalance : 0);
}

void SoundManager::SetEffectsVolume(float volume) {
  _SFX_Source.Volume(volume);
  _BGMSFX_Source.Volume(volume);
}

// Adds to the present pitch, so the calls add up: five of them take 1 to 1.1.
void SoundManager::IncreasePitchBGM() { _BGM_Source.Pitch(_BGM_Source.Pitch() + kPitchStep); }

}  // namespace vorne
