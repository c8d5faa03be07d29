/*
 * Tests the sound bake with a list of one clip, and the folding and limiting that make a loop
 * seamless. Each call of Bake overwrites the same recipe file and bakes into the same folder, so
 * that a later bake in a test meets the results of the earlier ones. It returns the complaint as
 * text, or an empty string on success.
 */
#include "bake/Sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bake/SoundsSignal.h"
#include "bake/Support.h"
#include "engine/platform/Files.h"

namespace vorne::bake {
namespace {

namespace fs = std::filesystem;

class SoundBakeTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(_root / "assets/sounds/SoundList.json", R"({"BundleAssetName": "a.pack", "Data": ["SFX_a"]})");
  }

  // Returns the bake's complaint, if it has one.
  std::string Bake(const std::string& recipes) {
    WriteFile(_root / "assets/sounds/a.sound", recipes);
    try {
      BakeSounds(_root / "assets", _root / "out");
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  Files::TemporaryFolder _folder;
  const fs::path _root = _folder.Path();
};

TEST_F(SoundBakeTest, RendersAgainOnlyWhatHasChanged) {
  const std::string recipe = "sound SFX_a 0.1 -20\nlayer 0 0 noise 0.1 | lowpass 900\n";
  const fs::path clip = _root / "out/cache/sounds/SFX_a.ogg";
  const fs::path pack = _root / "out/sounds/a.pack";
  ASSERT_EQ(Bake(recipe), "");
  const std::string first = Files::ReadOrThrow(clip);
  const auto written = fs::last_write_time(clip);

  // The recipe file differs but the sound doesn't, so the clip has to keep its time of writing.
  ASSERT_EQ(Bake("# A comment.\n" + recipe), "");
  EXPECT_EQ(fs::last_write_time(clip), written);

  ASSERT_EQ(Bake(recipe + "master drive 9\n"), "");
  // Looks for the old clip's bytes inside the pack, which must follow the changed recipe and not
  // only the cache.
  EXPECT_EQ(Files::ReadOrThrow(pack).find(first), std::string::npos);

  ASSERT_EQ(Bake(recipe), "");
  // Needs the first recipe to give the very same bytes again, noise included.
  EXPECT_NE(Files::ReadOrThrow(pack).find(first), std::string::npos);
}

TEST_F(SoundBakeTest, SaysWhereAndWhyItFails) {
  // Both the lines after a.sound and the layers are counted from 1. The name of the clip in the
  // list comes from SetUp, which is why SFX_b is refused.
  const struct {
    const char* recipes;
    const char* complaint;
  } cases[] = {
      {"", "SoundList.json: SFX_a has 0 recipes"},
      {"sound SFX_b 1 -20", "a.sound:1: SFX_b must be in the sound list"},
      {"layer 0 0 noise 1", "a.sound:1: expected 'sound' or 'loop'"},
      {"sound SFX_a 1 -20\nlayer 0 loud noise 1", "a.sound:2: 'layer' needs a number"},
      {"sound SFX_a 1 -20\nlayer 0 0 kazoo", "SFX_a: layer 1: unknown source 'kazoo'"},
      {"sound SFX_a 1 -20\nlayer 0 0 noise 1 | vol 0", "SFX_a: layer 1: it is silent"},
      {"sound SFX_a 1 -70\nlayer 0 0 noise 1", "a.sound:1: SFX_a: it is silent"},
  };
  for (const auto& [recipes, complaint] : cases) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, Bake(recipes));
  }
}

TEST(SoundSignalTest, ALoopIsFoldedAndLimitedWithoutAStepAtItsSeam) {
  constexpr size_t kFrames = sound::kSampleRate;
  // Twice the length of the loop, so folding lays the second half over the first: 0.2 + 0.2 = 0.4
  // throughout, and 0.2 + 0.8 = 1.0 at frame 5.
  sound::Signal loop{1, std::vector<float>(2 * kFrames, 0.2f)};
  loop.samples[kFrames + 5] = 0.8f;

  sound::FoldTo(loop, kFrames);
  sound::Limit(loop, 0.5, true);

  ASSERT_EQ(loop.Frames(), kFrames);
  // The peak of 1.0 is brought down to the limit, while the middle of the loop, half a second
  // away, keeps its 0.4.
  EXPECT_NEAR(loop.samples[5], 0.5, 1e-4);
  EXPECT_NEAR(loop.samples[kFrames / 2], 0.4, 1e-4);
  // The peak is five frames from the start, so the limiter is still turned down there. The end
  // must be turned down to match, or the loop would click when it comes round.
  EXPECT_NEAR(loop.samples.back(), loop.samples.front(), 0.005);
}

}  // namespace
}  // namespace vorne::bake
