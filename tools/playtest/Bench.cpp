#include <fmt/core.h>

#include <utility>

#include "battle/flow/GameManager.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/GameTables.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/bots/Autopilot.h"

namespace vorne::playtest {
namespace {

/// Each is the start of a wave that is played to the end of its boss: the rain with Lethe-la-tos at his
/// worst, and the last wave, which goes on through Pluton and Baal to the ending.
constexpr int kBusiestWaves[] = {350, 375};
constexpr double kLongestWaveSeconds = 600;

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  const auto place =
      samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, place);
  return *place;
}

}  // namespace

Tally RunBench(const Overrides& overrides) {
  std::vector<double> steps, stepsWithoutSave, draws, loads;
  Tally tally;
  for (const int start : kBusiestWaves) {
    const Setup setup =
        overrides.Over({.profile = Profile::Max,
                        .savedValues = {{"BestScore", std::to_string(start)}, {"Gold", "100000"}},
                        .drawn = true});
    Driver driver(setup);
    int sceneLoads = 0;
    int writes = 0;
    std::size_t sheets = 0;
    driver.onStep = [&](double stepMs, double drawMs) {
      const bool hasSaved = std::exchange(writes, Files::WriteCount()) != Files::WriteCount();
      const bool hasLoaded = std::exchange(sheets, driver.LoadedSheets()) < driver.LoadedSheets();
      if (hasLoaded && GameManager::Instance() && Game()._gameState() != E::GAMESTATE::READY &&
          !Game().HasEnded()) {
        Log::Error("a sheet was read from disk in the middle of a run");
      }
      if (std::exchange(sceneLoads, driver.world().SceneLoads()) != driver.world().SceneLoads()) {
        // The first picture of the launch scene also waits for every texture.
        if (driver.world().SceneIndex() != kLaunchScene) loads.push_back(stepMs + drawMs);
      } else if (GameManager::Instance() && Game()._gameState() == E::GAMESTATE::PLAY) {
        steps.push_back(stepMs);
        if (!hasSaved) stepsWithoutSave.push_back(stepMs);
        draws.push_back(drawMs);
      }
    };
    Autopilot pilot(driver, SkillNamed("expert"), setup.seed);
    pilot.StartRun(true);
    const auto isDone = [&] {
      if (!GameManager::Instance()) {
        // The last wave goes on to the ending; nothing else may take the run out of the battle.
        const bool atTitle = driver.world().SceneIndex() == kTitleScene;
        if (atTitle) Log::Error(fmt::format("the run from wave {} went back to the title", start));
        return atTitle || AtEnding(driver);
      }
      return Game().HasEnded() ||
             (Game().GameScore() >= start + kKillsPerWave && Game().GameScore() != kEndingScore);
    };
    pilot.PlayUntil(isDone, kLongestWaveSeconds, "the wave to end");
    tally += driver.tally();
  }
  Report(tally)
      .Add("frames", static_cast<double>(draws.size()))
      .Add("step_ms_p99", Percentile(steps, 0.99))
      .Add("step_without_save_ms_p99", Percentile(stepsWithoutSave, 0.99))
      .Add("draw_ms_median", Percentile(draws, 0.5))
      .Add("draw_ms_p99", Percentile(draws, 0.99))
      .Add("scene_load_ms_max", Percentile(loads, 1))
      .Add("peak_rss_mb", PeakResidentMegabytes())
      .Print();
  return tally;
}

}  // namespace vorne::playtest
