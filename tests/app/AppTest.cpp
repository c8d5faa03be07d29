#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/App.h"
#include "app/FramePacer.h"
#include "app/Options.h"
#include "engine/platform/Files.h"
#include "engine/render/PackingList.h"

namespace vorne {
namespace {

std::optional<Options> Read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), {"vorne", "--save-dir", "saves"});
  return ReadOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ReadsGoodOptionsAndRefusesBadOnes) {
  const Options options =
      Read({"--size", "800x600", "--seed", "7", "--table-server", "localhost:80"}).value();
  EXPECT_EQ(options.windowSize, glm::ivec2(800, 600));
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.game.tableServer, "localhost:80");

  for (const char* bad : {"--nonsense", "--size=800", "--size=0x0", "--seed=-1", "--table-server=localhost"})
    EXPECT_THROW(Read({bad}), std::runtime_error) << bad;

  setenv("VORNE_SAVE_KEY", "short", 1);
  EXPECT_THROW(Read({}), std::runtime_error);
  unsetenv("VORNE_SAVE_KEY");
}

TEST(PackingListTest, NoticesAFileThatIsCutShortOrGone) {
  const Files::TemporaryFolder folder;
  const std::filesystem::path picture = folder.Path() / "art/last boss.png";
  std::filesystem::create_directory(picture.parent_path());
  Files::Write(picture, "pixels");
  PackingList::Write(folder.Path());
  EXPECT_NO_THROW(PackingList::Check(folder.Path()));
  Files::Write(picture, "pix");
  EXPECT_THROW(PackingList::Check(folder.Path()), std::runtime_error);
  Files::Remove(picture);
  EXPECT_THROW(PackingList::Check(folder.Path()), std::runtime_error);
}

TEST(OpenAssetsTest, AFolderWithNothingBakedSaysHowToBakeIt) {
  const Files::TemporaryFolder folder;
  try {
    OpenAssets(folder.Path());
    ADD_FAILURE() << "an empty folder was opened";
  } catch (const std::runtime_error& error) {
    const std::string command =
        (Files::ProgramFolder() / "vorne-bake").string() + " assets " + folder.Path().string();
    EXPECT_NE(std::string(error.what()).find(command), std::string::npos) << error.what();
  }
}

TEST(FramePacerTest, SpeedDoesNotDependOnTheDisplayAndTheLoopDoesNotSpin) {
  constexpr double kSeconds = 10;
  constexpr double kNoSync = 1e6;
  for (const double refreshRate : {30.0, 50.0, 59.94, 75.0, 144.0, kNoSync}) {
    FramePacer pacer(0);
    int steps = 0;
    int frames = 0;
    for (double now = 0; now < kSeconds; ++frames) {
      now = std::max(now, pacer.NextFrame(60));
      steps += pacer.TakeSteps(now);
      now = std::floor(now * refreshRate + 1.01) / refreshRate;
    }
    EXPECT_NEAR(steps, 600, 3) << refreshRate;
    EXPECT_LE(frames, steps) << refreshRate;
  }
}

TEST(FramePacerTest, ALongStallIsNotCaughtUpWith) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.TakeSteps(5), FramePacer::kMostStepsAtOnce);
  EXPECT_EQ(pacer.TakeSteps(5.001), 0);
}

}  // namespace
}  // namespace vorne
