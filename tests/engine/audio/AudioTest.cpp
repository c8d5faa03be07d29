/*
 * Checks sound on three levels: sources on a silent mixer, the decoder on its own, and a real
 * device fed from a pack. The clips are made on the spot, so sox and zip must be installed.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/SilentMixer.h"
#include "engine/audio/SoundPack.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SoundDevice.h"

namespace vorne {
namespace {

using namespace std::chrono_literals;

class AudioTest : public testing::Test {
 protected:
  /// A pack of a short clip, one long enough to be streamed and one that is no sound.
  std::filesystem::path MakePack() {
    // The commands are chained, so a failure of any of them shows in the exit code. At 8000
    // samples a second the short clip has 16,000 samples.
    const std::string command = fmt::format(
        "cd '{}' && sox -n -r 8000 short.ogg synth 2 sine 440 && sox -n -r 8000 long.ogg synth 7 sine 220 && "
        "echo nonsense > broken.ogg && zip -q0 test.pack *.ogg",
        _folder.Path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return _folder.Path() / "test.pack";
  }

  Files::TemporaryFolder _folder;
  // Built from the folder's path, so it has to be declared after the folder.
  Platform _platform{_folder.Path(), _folder.Path()};
};

TEST_F(AudioTest, OneShotsFollowTheSourceAndPlayReplacesItsClip) {
  auto& mixer = _platform.Use<SilentMixer>();
  AudioSource source;
  source.Loop(true);
  for (const char* name : {"title", "battle"}) {
    source.Clip(mixer.Load(name, {}));
    source.Play();
  }
  source.PlayOneShot(mixer.Load("shot", {}));
  source.Volume(0.25f);

  EXPECT_FALSE(mixer.Sounding("title"));
  EXPECT_EQ(mixer.Sounding("shot")->volume, 0.25f);
  // One update ends the shot but not the looping clip.
  mixer.Update();
  EXPECT_FALSE(mixer.Sounding("shot"));
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopingDecoderRunsOnIntoTheBeginning) {
  MakePack();
  const std::string file = Files::ReadOrThrow(_folder.Path() / "short.ogg");
  // Asks for far more than there is, so the decoder stops at the end of the clip.
  const auto once = OggDecoder(file).Read(1'000'000);
  const auto twice = OggDecoder(file).Read(2 * once.size(), /*loop=*/true);
  ASSERT_EQ(once.size(), 16'000u);
  ASSERT_EQ(twice.size(), 32'000u);
  EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin() + 16'000));
}

TEST_F(AudioTest, TheDevicePlaysClipsAfterTheirPackIsGone) {
  // Must be set before the device is opened; it lets OpenAL Soft run without sound hardware.
  setenv("ALSOFT_DRIVERS", "null", 1);
  _platform.Install(OpenSoundDevice());
  Mixer& mixer = *_platform.Audio();
  AudioClipPtr shot;
  AudioSource music;
  {
    const SoundPack pack(MakePack());
    shot = pack.Load("short");
    music.Clip(pack.Load("long"));
    EXPECT_FALSE(pack.Load("absent"));
    EXPECT_THROW(pack.Load("broken"), std::runtime_error);
  }
  EXPECT_THROW(SoundPack(_folder.Path() / "short.ogg"), std::runtime_error);

  const Voice first = mixer.Start(shot, {});
  // Until the next update, starting the same clip again returns the voice already started.
  EXPECT_EQ(mixer.Start(shot, {}), first);
  mixer.Update();
  EXPECT_NE(mixer.Start(shot, {}), first);

  music.Pitch(100);
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  // 2000 waits of 5 milliseconds limit this to about ten seconds if the music does not end.
  for (int wait = 0; wait < 2000 && music.IsPlaying(); ++wait, std::this_thread::sleep_for(5ms))
    mixer.Update();
  EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace vorne
