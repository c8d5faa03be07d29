#include <fmt/core.h>

#include <chrono>

#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/bots/Autopilot.h"
#include "playtest/bots/Monkey.h"
#include "playtest/bots/Shopper.h"

namespace vorne::playtest {
namespace {

/// A career that takes more runs than this is going nowhere.
constexpr int kMostRuns = 300;

/// Plays one run and prints its line.
void PlayAndReport(Driver& driver, Autopilot& pilot, double minutes) {
  const auto start = std::chrono::steady_clock::now();
  pilot.StartRun();
  const RunRecord run = pilot.PlayRun(minutes);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  Report report(driver.tally());
  report.Add("kills", run.kills).Add("gold", run.gold).AddFlag("ending", run.endingSeconds.has_value());
  if (run.endingSeconds) report.Add("ending_seconds", *run.endingSeconds);
  report.Add("game_seconds", run.seconds).Add("wall_seconds", took.count());
  report.Add("routines", static_cast<double>(driver.world().RoutineCount()))
      .Add("rss_mb", ResidentMegabytes());
  report.Print();
}

}  // namespace

Tally RunRuns(const Overrides& overrides, const std::string& bot, int count, double minutes) {
  const Setup setup = overrides.Over();
  Driver driver(setup);
  Autopilot pilot(driver, SkillNamed(bot), setup.seed);
  try {
    for (int i = 0; i < count; ++i) PlayAndReport(driver, pilot, minutes);
  } catch (const Stall& stall) {
    driver.ReportStall(stall.what());
    Report(driver.tally()).Print();
  }
  return driver.tally();
}

Tally RunCareer(const Overrides& overrides, const std::string& bot) {
  const Setup setup = overrides.Over({.profile = Profile::Fresh});
  Driver driver(setup);
  Autopilot pilot(driver, SkillNamed(bot), setup.seed);
  int runs = 0, runsWithPurchase = 0;
  bool ending = false;
  try {
    while (!ending && runs < kMostRuns) {
      pilot.StartRun();
      const RunRecord run = pilot.PlayRun(kLongestRunMinutes, true);
      ending = run.endingSeconds.has_value();
      const int bought = GoShopping(pilot);
      runsWithPurchase += bought > 0;
      Log::Info(fmt::format("run {}: {} kills, {} gold, {:.0f} s, bought {}", ++runs, run.kills, run.gold,
                            run.seconds, bought));
    }
  } catch (const Stall& stall) {
    driver.ReportStall(stall.what());
  }
  Report(driver.tally())
      .Add("runs", runs)
      .Add("runs_with_purchase", runsWithPurchase)
      .Add("game_hours", driver.Seconds() / 3600)
      .AddFlag("ending", ending)
      .Print();
  return driver.tally();
}

Tally RunMonkey(const Overrides& overrides, double minutes) {
  const Setup setup = overrides.Over();
  Driver driver(setup);
  try {
    RunAmok(driver, minutes, setup.seed);
  } catch (const Stall& stall) {
    driver.ReportStall(stall.what());
  }
  Report(driver.tally()).Add("steps", std::round(driver.Seconds() / kStepSeconds)).Print();
  return driver.tally();
}

}  // namespace vorne::playtest
