/*
 * Tests the outer shell of the game: its options, the packing list and opening of its assets, and
 * the pacing of its frames. Options are read in process through ReadOptions and also by running
 * the built program in a shell, which shows the printed line and the exit status as well. The
 * asset tests use temporary folders and the pacer tests made-up times, so they need neither baked
 * art nor a real clock.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

#include "app/App.h"
#include "app/FramePacer.h"
#include "app/Options.h"
#include "engine/platform/Files.h"
#include "engine/render/PackingList.h"

namespace vorne {
namespace {

// Puts the program's name and a save folder in front, so that a test lists only the arguments it
// is about.
std::optional<Options> Read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), {"vorne", "--save-dir", "saves"});
  return ReadOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ReadsGoodOptionsAndRefusesBadOnes) {
  // If ReadOptions returns nothing, value() throws and the test ends here.
  const Options options =
      Read({"--size", "800x600", "--seed", "7", "--table-server", "localhost:80"}).value();
  EXPECT_EQ(options.windowSize, glm::ivec2(800, 600));
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.game.tableServer, "localhost:80");

  for (const char* bad : {"--nonsense", "--size=800", "--size=0x0", "--seed=-1", "--table-server=localhost"})
    EXPECT_THROW(Read({bad}), std::runtime_error) << bad;

  // The key is read from the environment, so it is refused even without further arguments. It must
  // be unset again, or later tests in this process would see it.
  setenv("VORNE_SAVE_KEY", "short", 1);
  EXPECT_THROW(Read({}), std::runtime_error);
  unsetenv("VORNE_SAVE_KEY");
}

/// What the game prints and how it exits, run as a player would run it, with no display to fall back on.
std::pair<std::string, int> RunGameAs(const std::string& environment, const std::string& arguments) {
  // The environment and the arguments go into the shell command as they are, so a case must bring
  // its own quotes around an empty word or a character special to the shell. The redirection puts
  // errors into the same pipe as the output.
  const std::string command = fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} {} {} 2>&1", environment,
                                          (Files::ProgramFolder() / "vorne").string(), arguments);
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // A line of more than 255 characters arrives in pieces, which are joined again here.
  for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) output += buffer;
  const int status = pclose(pipe);
  // An end without an exit status, such as by a signal, becomes -1 and can't pass for the expected
  // 1.
  return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(OptionsTest, EveryRefusalIsOneLineAndExitsWithOne) {
  const Files::TemporaryFolder saves;
  // A good save folder for the cases about other options, so that it isn't the folder that gets
  // refused.
  const std::string ownSaves = "--save-dir " + saves.Path().string();
  const std::string longName(300, 'a');
  std::string longPath, accented;
  // 2100 times two characters make 4200 bytes. Each name in the path is a single letter, so only
  // the length of the whole can be at fault.
  for (int i = 0; i < 2100; ++i) longPath += "a/";
  for (int i = 0; i < 16; ++i) accented += "\u00e9";
  const std::tuple<std::string, std::string, const char*> cases[] = {
      {"VORNE_SAVE_KEY=short", "", "32 ASCII characters long, not 5"},
      // Sixteen letters of two bytes each are 32 bytes, but no key.
      {"VORNE_SAVE_KEY=" + accented, "", "32 ASCII characters, and it holds others"},
      {"VORNE_SAVE_KEY=" + accented + accented, "", "32 ASCII characters, and it holds others"},
      {"", "--save-dir ''", "--save-dir: the folder's name is empty"},
      {"", ownSaves + " --table-server '127.0.0.1?:18790'", "is not HOST:PORT"},
      {"", ownSaves + " --table-server user:pass@host:80", "is not HOST:PORT"},
      {"", ownSaves + " --table-server http://host:80", "is not HOST:PORT"},
      {"", ownSaves + " --table-server host:80/Web", "is not HOST:PORT"},
      {"", ownSaves + " --table-server host:0", "is not HOST:PORT"},
      {"", ownSaves + " --assets " + longName, "--assets: a name in the path is 300 bytes long"},
      {"", ownSaves + " --assets " + longPath, "--assets: the path is 4200 bytes long"},
      // Short enough for the folder itself, but not for the files that go into it.
      {"", "--save-dir " + longPath.substr(0, 4087), "--save-dir: the path is 4087 bytes long"},
      {"", ownSaves + " --size abc", "the size abc is not WIDTHxHEIGHT"},
      {"", ownSaves + " --nonsense", "--nonsense"},
      {"", ownSaves, "there is no display to open a window on: start the game from a desktop session"},
  };
  for (const auto& [environment, arguments, answer] : cases) {
    const auto [output, status] = RunGameAs(environment, arguments);
    EXPECT_EQ(status, 1) << arguments;
    // Errors are in the output too, so a stray warning beside the refusal would also fail the
    // case.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_TRUE(output.starts_with("vorne: ")) << output;
    EXPECT_NE(output.find(answer), std::string::npos) << output;
  }
}

TEST(PackingListTest, NoticesAFileThatIsCutShortOrGone) {
  const Files::TemporaryFolder folder;
  // The blank in the name checks that the list keeps such a path whole.
  const std::filesystem::path picture = folder.Path() / "art/last boss.png";
  std::filesystem::create_directory(picture.parent_path());
  Files::Write(picture, "pixels");
  PackingList::Write(folder.Path());
  EXPECT_NO_THROW(PackingList::Check(folder.Path()));
  // The file is still there but has three bytes instead of six, so looking for its name alone
  // wouldn't notice.
  Files::Write(picture, "pix");
  EXPECT_THROW(PackingList::Check(folder.Path()), std::runtime_error);
  Files::Remove(picture);
  EXPECT_THROW(PackingList::Check(folder.Path()), std::runtime_error);
}

TEST(OpenAssetsTest, AFolderWithNothingBakedSaysHowToBakeIt) {
  const Files::TemporaryFolder folder;
  try {
    OpenAssets(folder.Path());
    // Without this the test would pass when nothing is thrown.
    ADD_FAILURE() << "an empty folder was opened";
  } catch (const std::runtime_error& error) {
    const std::string command =
        (Files::ProgramFolder() / "vorne-bake").string() + " assets " + folder.Path().string();
    EXPECT_NE(std::string(error.what()).find(command), std::string::npos) << error.what();
  }
}

TEST(FramePacerTest, SpeedDoesNotDependOnTheDisplayAndTheLoopDoesNotSpin) {
  constexpr double kSeconds = 10;
  // Refreshes a microsecond apart stand for a display that never holds the loop back, which leaves
  // the waiting to the pacer.
  constexpr double kNoSync = 1e6;
  for (const double refreshRate : {30.0, 50.0, 59.94, 75.0, 144.0, kNoSync}) {
    FramePacer pacer(0);
    int steps = 0;
    int frames = 0;
    for (double now = 0; now < kSeconds; ++frames) {
      now = std::max(now, pacer.NextFrame(60));
      steps += pacer.TakeSteps(now);
      // Moves on to the next refresh: at 50 Hz, 0.02 becomes floor(1 + 1.01) / 50 = 0.04. The
      // extra hundredth is for rounding, since a product of 0.9999 would otherwise end at the same
      // refresh again.
      now = std::floor(now * refreshRate + 1.01) / refreshRate;
    }
    // Ten seconds at 60 steps a second, with a little room for the steps at either end.
    EXPECT_NEAR(steps, 600, 3) << refreshRate;
    // A frame without a step would draw the same state twice. At 144 Hz, drawing at each refresh
    // would make 1440 frames for 600 steps.
    EXPECT_LE(frames, steps) << refreshRate;
  }
}

TEST(FramePacerTest, ALongStallIsNotCaughtUpWith) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.TakeSteps(5), FramePacer::kMostStepsAtOnce);
  // A millisecond is far less than one step, so any step here would be left over from the stall.
  // The rest of its 300 must have been dropped, not put off.
  EXPECT_EQ(pacer.TakeSteps(5.001), 0);
}

}  // namespace
}  // namespace vorne
